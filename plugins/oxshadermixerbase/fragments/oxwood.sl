/* Oak: rings around the trunk's axis, disturbed by wobble and noise, with grain. */
#define OX_WOOD_SNOISE(p) (2 * (float noise(p)) - 1)
#define OX_WOOD_VSNOISE(p) (2 * (vector noise(p)) - 1)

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
        sum += amp * OX_WOOD_VSNOISE(pp) * (1 - smoothstep(0.2, 0.75, fw));
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

void oxoaktexture(point Pshad; float ringfreq, ringunevenness, grainfreq, ringnoise, ringnoisefreq, trunkwobble,
                  trunkwobblefreq, angularwobble, angularwobblefreq, ringy, grainy; output float woodOutput)
{
    float dPshad = max(sqrt(area(Pshad)), 0.0001);
    vector offset = oxwood_vfBm(Pshad * ringnoisefreq, dPshad * ringnoisefreq, 2, 4, 0.5);
    point Pring = Pshad + ringnoise * offset;
    Pring += trunkwobble * OX_WOOD_VSNOISE(zcomp(Pshad) * trunkwobblefreq) * vector(1, 1, 0);
    float r = sqrt(xcomp(Pring) * xcomp(Pring) + ycomp(Pring) * ycomp(Pring)) * ringfreq;
    r += angularwobble * smoothstep(0, 5, r) * OX_WOOD_SNOISE(angularwobblefreq * Pring * vector(1, 1, 0.1));
    r += 0.5 * OX_WOOD_SNOISE(r);
    float inring = smoothpulsetrain(0.1, 0.55, 0.7, 0.95, 1, r);
    point Pgrain = Pshad * grainfreq * vector(1, 1, 0.05);
    float grain = 0;
    float amp = 1;
    float i;
    for (i = 0; i < 2; i += 1) {
        float g = 1 - smoothstep(0.2, 0.6, float noise(Pgrain));
        grain = max(grain, g * amp);
        Pgrain *= 2;
        amp *= 0.5;
    }
    grain *= 1 - ringunevenness * inring;
    woodOutput = clamp(ringy * inring + grainy * grain, 0, 1);
}
