/* Puffy clouds: unfiltered fractional Brownian motion of signed noise. */
#define ox_clouds_snoise(x) (2 * (float noise(x)) - 1)

float ox_clouds_fBm(point p; uniform float octaves, lacunarity, gain)
{
    varying float sum = 0;
    varying point pp = p;
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * ox_clouds_snoise(pp);
        amp *= gain;
        pp *= lacunarity;
    }
    return sum;
}

/* omega is the gain between octaves, lambda the lacunarity. */
void ox_puffyclouds(point P; uniform float octaves, omega, lambda; output float outValue)
{
    outValue = ox_clouds_fBm(P, octaves, lambda, omega);
}
