/* Puffy clouds: fractional Brownian motion shaped into soft cloud cover. */
#define OX_CLOUDS_SNOISE(p) (2 * (float noise(p)) - 1)

float ox_clouds_fBm(point p; uniform float octaves, lacunarity, gain)
{
    varying float sum = 0;
    varying point pp = p;
    uniform float amplitude = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amplitude * OX_CLOUDS_SNOISE(pp);
        amplitude *= gain;
        pp *= lacunarity;
    }
    return sum;
}

void ox_puffyclouds(point P; uniform float octaves, omega, lambda; output float outValue)
{
    float value = ox_clouds_fBm(P, octaves, lambda, omega);
    outValue = smoothstep(-0.1, 0.6, value);
}
