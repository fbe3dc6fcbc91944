/* Velvet: light scattered at grazing angles and back towards the light. */
float ox_velvet_diff_velvet_brdf(vector Ln; normal Nn; vector Vn; float falloff, roughness, backscatter)
{
    float cosine = max(Ln . Vn, 0);
    float back = backscatter * pow(cosine, 1 / max(roughness, 0.001));
    float sine = sqrt(max(0, 1 - pow(Nn . Vn, 2)));
    float edge = pow(sine, max(falloff, 0.001));
    return (back + edge) * max(Ln . Nn, 0);
}

color ox_velvet_diff_velvet(normal N; vector V; float falloff, roughness, backscatter)
{
    extern point P;
    normal Nn = normalize(N);
    vector Vn = normalize(V);
    color C = 0;
    illuminance(P, Nn, PI / 2) {
        C += Cl * ox_velvet_diff_velvet_brdf(normalize(L), Nn, Vn, falloff, roughness, backscatter);
    }
    return C;
}
