/* Glossy highlight with a sharp, adjustable edge. */
void OxGlossy_LocIllumGlossy(normal N; vector V; float roughness, sharpness; color colorIn; float strength;
                             output color colorOut)
{
    extern point P;
    normal Nn = normalize(N);
    vector Vn = normalize(V);
    color C = 0;
    float w = 0.18 * (1 - sharpness);
    illuminance(P, Nn, PI / 2) {
        vector H = normalize(normalize(L) + Vn);
        C += Cl * smoothstep(0.72 - w, 0.72 + w, pow(max(0, Nn . H), 1 / max(roughness, 0.001)));
    }
    colorOut = C * colorIn * strength;
}
