/* Weave: threads over and under each other, the warp shaped by bias and gain. */
float ox_warp(float x, y, z, Bias, Gain)
{
    float bias(float b, v) { return pow(v, log(b) / log(0.5)); }
    float gain(float g, v) { return (v < 0.5) ? bias(1 - g, 2 * v) / 2 : 1 - bias(1 - g, 2 - 2 * v) / 2; }
    float sqr(float v) { return v * v; }
    float thread = 1 - sqr(2 * abs(mod(x, 1) - 0.5));
    float rise = gain(clamp(Gain, 0.001, 0.999), bias(clamp(Bias, 0.001, 0.999), clamp(thread, 0, 1)));
    return rise * (0.5 + 0.5 * sin(PI * (y + z)));
}

float ox_weave(float x, y, xfreq, yfreq, Bias, Gain, z)
{
    float xx = x * xfreq;
    float yy = y * yfreq;
    float over = mod(floor(xx) + floor(yy), 2);
    float warp = ox_warp(xx, yy, z, Bias, Gain);
    float weft = ox_warp(yy, xx, z + 1, Bias, Gain);
    return (over == 0) ? max(warp, 0.5 * weft) : max(weft, 0.5 * warp);
}
