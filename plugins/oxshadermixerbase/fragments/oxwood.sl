/* Oak: rings around the z axis, disturbed by noise and wobble, with grain stretched along z. */
#define oxwoodsnoise(x) (2 * (float noise(x)) - 1)
#define oxwoodvsnoise(x) (2 * (vector noise(x)) - 1)
#define oxwoodfadeout(g, g_avg, featuresize, fwidth) mix((g), (g_avg), smoothstep(0.2, 0.6, (fwidth) / (featuresize)))
#define oxwoodfilteredsnoise(x, w) oxwoodfadeout(oxwoodsnoise(x), 0, 1, (w))
#define oxwoodfilteredvsnoise(p, w) oxwoodfadeout(oxwoodvsnoise(p), 0, 1, (w))
#define OXWOODMINFILTWIDTH 1.0e-6
#define oxwoodfilterwidth(x) max(abs(Du(x) * du) + abs(Dv(x) * dv), OXWOODMINFILTWIDTH)
#define oxwoodfilterwidthp(p) max(sqrt(area(p)), OXWOODMINFILTWIDTH)
#define oxwoodsqr(x) ((x) * (x))

float smoothpulse(float e0, e1, e2, e3, x)
{
    return smoothstep(e0, e1, x) - smoothstep(e2, e3, x);
}

float smoothpulsetrain(float e0, e1, e2, e3, period, x)
{
    return smoothpulse(e0, e1, e2, e3, mod(x, period));
}

vector oxwood_vfBm(point p; float filtwidth; uniform float octaves, lacunarity, gain)
{
    uniform float amp = 1;
    varying point pp = p;
    varying vector sum = 0;
    varying float fw = filtwidth;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * oxwoodfilteredvsnoise(pp, fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

/* ringunevenness is accepted and takes no part. */
void oxoaktexture(point Pshad; float ringfreq, ringunevenness, grainfreq; float ringnoise, ringnoisefreq; float trunkwobble,
                  trunkwobblefreq; float angularwobble, angularwobblefreq; float ringy, grainy; output float woodOutput)
{
    float dPshad = oxwoodfilterwidthp(Pshad);
    vector offset = oxwood_vfBm(Pshad * ringnoisefreq, dPshad * ringnoisefreq, 2, 4, 0.5);
    point Pring = Pshad + ringnoise * offset;
    Pring += trunkwobble * oxwoodvsnoise(zcomp(Pshad) * trunkwobblefreq) * vector(1, 1, 0);
    float r = sqrt(oxwoodsqr(xcomp(Pring)) + oxwoodsqr(ycomp(Pring))) * ringfreq;
    r += angularwobble * smoothstep(0, 5, r) * oxwoodsnoise(angularwobblefreq * Pring * vector(1, 1, 0.1));
    float dr = oxwoodfilterwidth(r);
    r += 0.5 * oxwoodfilteredsnoise(r, dr);
    float inring = smoothpulsetrain(0.1, 0.55, 0.7, 0.95, 1, r);
    point Pgrain = Pshad * grainfreq * vector(1, 1, 0.05);
    float dPgrain = oxwoodfilterwidthp(Pgrain);
    float grain = 0;
    float i;
    for (i = 0; i < 2; i += 1) {
        float grain1valid = 1 - smoothstep(0.2, 0.6, dPgrain);
        if (grain1valid > 0) {
            float g = grain1valid * oxwoodsnoise(Pgrain);
            g *= 0.3 + 0.7 * inring;
            g = oxwoodsqr(clamp(0.8 - g, 0, 1));
            g = grainy * smoothstep(0.5, 1, g);
            if (i == 0)
                inring *= 1 - 0.4 * grain1valid;
            grain = max(grain, g);
        }
        Pgrain *= 2;
        dPgrain *= 2;
    }
    woodOutput = mix(inring * ringy, 1, grain);
}
