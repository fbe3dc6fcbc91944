/* Fractal sums of noise: plain, fBm and turbulence, scalar and vector, filtered by the shading area. */
#define OX_FS_SNOISE(p) (2 * (float noise(p)) - 1)
#define OX_FS_VSNOISE(p) (2 * (vector noise(p)) - 1)
#define OX_FS_FADE(w) (1 - smoothstep(0.2, 0.75, (w)))

float ox_fs_filteredabs(float x, dx)
{
    float integral(float t) { return sign(t) * 0.5 * t * t; }
    float x0 = x - 0.5 * dx;
    float x1 = x0 + dx;
    return (integral(x1) - integral(x0)) / max(dx, 0.0001);
}

vector ox_fs_vfilteredabs(vector p; float dx)
{
    return vector(ox_fs_filteredabs(xcomp(p), dx), ox_fs_filteredabs(ycomp(p), dx), ox_fs_filteredabs(zcomp(p), dx));
}

float ox_fractalSum(point p; uniform float octaves, lacunarity, gain)
{
    varying float sum = 0;
    varying point pp = p;
    varying float fw = sqrt(area(p));
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * float noise(pp) * OX_FS_FADE(fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

float ox_fBm(point p; uniform float octaves, lacunarity, gain)
{
    varying float sum = 0;
    varying point pp = p;
    varying float fw = sqrt(area(p));
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * OX_FS_SNOISE(pp) * OX_FS_FADE(fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

float ox_turbulence(point p; uniform float octaves, lacunarity, gain)
{
    varying float sum = 0;
    varying point pp = p;
    varying float fw = sqrt(area(p));
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * ox_fs_filteredabs(OX_FS_SNOISE(pp), 2 * fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

vector ox_vfractalSum(point p; uniform float octaves, lacunarity, gain)
{
    varying vector sum = 0;
    varying point pp = p;
    varying float fw = sqrt(area(p));
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * (vector noise(pp)) * OX_FS_FADE(fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

vector ox_vfBm(point p; uniform float octaves, lacunarity, gain)
{
    varying vector sum = 0;
    varying point pp = p;
    varying float fw = sqrt(area(p));
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * OX_FS_VSNOISE(pp) * OX_FS_FADE(fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

vector ox_vturbulence(point p; uniform float octaves, lacunarity, gain)
{
    varying vector sum = 0;
    varying point pp = p;
    varying float fw = sqrt(area(p));
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * ox_fs_vfilteredabs(OX_FS_VSNOISE(pp), 2 * fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}
