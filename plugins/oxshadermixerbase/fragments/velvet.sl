/* Velvet: light scattered back towards its source and a rim at grazing view angles. */
float ox_velvet_diff_velvet_brdf(vector Ln; normal Nn; vector Vn; float falloff, roughness, backscatter)
{
    uniform float nondiff = 0;
    lightsource("__nondiffuse", nondiff);
    float C = 0;
    if (nondiff < 1) {
        C += pow(max(Ln . Vn, 0), 1 / roughness) * backscatter;
        float cosine = max(Nn . Vn, 0);
        float sine = sqrt(1 - cosine * cosine);
        C += pow(sine, falloff) * max(Nn . Ln, 0);
    }
    return C;
}

color ox_velvet_diff_velvet(normal N; vector V; float falloff, roughness, backscatter)
{
    extern point P;
    extern vector L;
    extern color Cl;
    normal Nn = normalize(N);
    vector Vn = normalize(V);
    color C = 0;
    illuminance(P, Nn, PI / 2) {
        C += Cl * ox_velvet_diff_velvet_brdf(normalize(L), Nn, Vn, falloff, roughness, backscatter);
    }
    return C;
}
