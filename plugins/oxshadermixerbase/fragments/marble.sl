/* Marble: veins where the cubed sine of a turbulent distance comes close to 1. */
#define oxmarble_fadeout(g, g_avg, featuresize, fwidth) mix((g), (g_avg), smoothstep(0.2, 0.6, (fwidth) / (featuresize)))
#define oxmarble_filterednoise(x, w) oxmarble_fadeout(float noise(x), 0, 1, (w))
#define OXMARBLEMINFILTWIDTH 1.0e-6
#define oxmarble_filterwidthp(p) max(sqrt(area(p)), OXMARBLEMINFILTWIDTH)

float oxmarble_turbulence(point p; float filtwidth; uniform float octaves, lacunarity, gain)
{
    varying float sum = 0;
    varying point pp = p;
    varying float fw = filtwidth;
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * abs(2 * oxmarble_filterednoise(pp, fw) - 1);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

/* Four octaves; the point is divided by the running scale, so they sample p, 2p, 8p and 64p. */
float oxmarble_turbulence2(point p; float filtwidth)
{
    float t = 0;
    point v = p;
    float scale = 1;
    while (scale > 1 / 10.0) {
        v = v / scale;
        t += oxmarble_filterednoise(v, filtwidth) * scale;
        scale = scale / 2;
    }
    return t;
}

float oxmarble(uniform float fVeinCount, fSize, fPerturbationLevel, fScale, fBlending; float r; point P)
{
    float RingSpacing = 4.0 / fVeinCount;
    float fScaledSize = fSize * 4.0;
    float fNoiseWeight = fPerturbationLevel * 180.0 / fScale;
    float fRadiusWeight = 180.0 / (fScale * RingSpacing);
    float fVeinTreshold = 1 - fBlending;
    float dPshad = oxmarble_filterwidthp(P * fScaledSize);
    float n = oxmarble_turbulence2(P * fScaledSize, dPshad);
    float angle = radians(r * fRadiusWeight + fNoiseWeight * n);
    float s = sin(angle);
    return smoothstep(fVeinTreshold, 1, s * s * s);
}
