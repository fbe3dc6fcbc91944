/* Marble: veins from a sine of the position perturbed by filtered turbulence. */
#define OX_MARBLE_SNOISE(p) (2 * (float noise(p)) - 1)
#define OX_MARBLE_FADE(w) (1 - smoothstep(0.2, 0.75, (w)))

float oxmarble_turbulence(point p; float filtwidth; uniform float octaves, lacunarity, gain)
{
    varying float sum = 0;
    varying point pp = p;
    varying float fw = filtwidth;
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * abs(OX_MARBLE_SNOISE(pp)) * OX_MARBLE_FADE(fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

float oxmarble_turbulence2(point p; float filtwidth)
{
    return oxmarble_turbulence(p, filtwidth, 6, 2, 0.5);
}

float oxmarble(uniform float fVeinCount, fSize, fPerturbationLevel, fScale, fBlending; float r; point P)
{
    point PP = P * fScale / max(fSize, 0.0001);
    float fw = sqrt(area(PP));
    float turb = oxmarble_turbulence2(PP, fw);
    float veins = sin(fVeinCount * (xcomp(PP) + fPerturbationLevel * turb) + r);
    float v = 0.5 + 0.5 * veins;
    return mix(v, smoothstep(0, 1, v), clamp(fBlending, 0, 1));
}
