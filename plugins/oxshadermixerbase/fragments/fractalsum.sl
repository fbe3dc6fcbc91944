/* Fractal sums of noise: plain, fBm and turbulence, scalar and vector. Each octave fades to 0
   as the shading sample grows towards the noise's feature size, before it could alias. */
#define ox_fs_snoise(x) (2 * (float noise(x)) - 1)
#define ox_fs_vsnoise(x) (2 * (vector noise(x)) - 1)
#define ox_fs_fadeout(g, g_avg, featuresize, fwidth) mix((g), (g_avg), smoothstep(0.2, 0.6, (fwidth) / (featuresize)))
#define ox_fs_filterednoise(x, w) ox_fs_fadeout(float noise(x), 0, 1, (w))
#define ox_fs_filteredvnoise(x, w) ox_fs_fadeout(vector noise(x), 0, 1, (w))
#define ox_fs_filteredsnoise(x, w) ox_fs_fadeout(ox_fs_snoise(x), 0, 1, (w))
#define ox_fs_filteredvsnoise(p, w) ox_fs_fadeout(ox_fs_vsnoise(p), 0, 1, (w))
#define OX_FS_MINFILTWIDTH 1.0e-6
#define ox_fs_filterwidthp(p) max(sqrt(area(p)), OX_FS_MINFILTWIDTH)

float ox_fs_filteredabs(float x, dx)
{
    float integral(float t) { return sign(t) * 0.5 * t * t; }
    float x0 = x - 0.5 * dx;
    float x1 = x0 + dx;
    return (integral(x1) - integral(x0)) / dx;
}

vector ox_fs_vfilteredabs(vector p; float dx)
{
    return vector(ox_fs_filteredabs(xcomp(p), dx), ox_fs_filteredabs(ycomp(p), dx), ox_fs_filteredabs(zcomp(p), dx));
}

float ox_fractalSum(point p; uniform float octaves, lacunarity, gain)
{
    uniform float amp = 1;
    varying point pp = p;
    varying float sum = 0;
    varying float fw = ox_fs_filterwidthp(p);
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * ox_fs_filterednoise(pp, fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

float ox_fBm(point p; uniform float octaves, lacunarity, gain)
{
    uniform float amp = 1;
    varying point pp = p;
    varying float sum = 0;
    varying float fw = ox_fs_filterwidthp(p);
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * ox_fs_filteredsnoise(pp, fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

float ox_turbulence(point p; uniform float octaves, lacunarity, gain)
{
    uniform float amp = 1;
    varying point pp = p;
    varying float sum = 0;
    varying float fw = ox_fs_filterwidthp(p);
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * ox_fs_filteredabs(ox_fs_filteredsnoise(pp, fw), 2 * fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

vector ox_vfractalSum(point p; uniform float octaves, lacunarity, gain)
{
    uniform float amp = 1;
    varying point pp = p;
    varying vector sum = 0;
    varying float fw = ox_fs_filterwidthp(p);
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * ox_fs_filteredvnoise(pp, fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

vector ox_vfBm(point p; uniform float octaves, lacunarity, gain)
{
    uniform float amp = 1;
    varying point pp = p;
    varying vector sum = 0;
    varying float fw = ox_fs_filterwidthp(p);
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * ox_fs_filteredvsnoise(pp, fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

vector ox_vturbulence(point p; uniform float octaves, lacunarity, gain)
{
    uniform float amp = 1;
    varying point pp = p;
    varying vector sum = 0;
    varying float fw = ox_fs_filterwidthp(p);
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * ox_fs_vfilteredabs(ox_fs_filteredvsnoise(pp, fw), 2 * fw);
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}
