/* Weave: threads crossing over and under in each quarter of a repeating cell.
   Bias, Gain and z are accepted for the brick's call and leave the density alone. */
float ox_warp(float x, y, z, Bias, Gain)
{
    float bias(float b, v) { return pow(v, log(b) / log(0.5)); }
    float gain(float g, v) { return (v < 0.5) ? bias(1 - g, 2 * v) / 2 : 1 - bias(1 - g, 2 - 2 * v) / 2; }
    float sqr(float v) { return v * v; }
    float xm = mod(x, 0.5);
    float ym = mod(y, 0.5);
    float d, d2;
    if ((x > 0.5 && y < 0.5) || (x < 0.5 && y > 0.5)) {
        d = sin(2 * PI * ym);
        d2 = sin(2 * PI * xm) * sqr(cos(4 * PI * ym));
    } else {
        d = sin(2 * PI * xm);
        d2 = sin(2 * PI * ym) * sqr(cos(4 * PI * xm));
    }
    return (d2 > d) ? d2 : d;
}

float ox_weave(float x, y, xfreq, yfreq, Bias, Gain, z)
{
    float xval = mod(x * xfreq, 1);
    float yval = mod(y * yfreq, 1);
    return ox_warp(xval, yval, z, Bias, Gain);
}
