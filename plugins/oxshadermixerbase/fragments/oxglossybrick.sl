/* Glossy highlight: the Blinn term pushed through a smooth step centred on 0.72. */
void OxGlossy_LocIllumGlossy(normal N; vector V; float roughness, sharpness; color colorIn; float strength;
                             output color colorOut)
{
    extern point P;
    extern vector L;
    extern color Cl;
    color C = 0;
    float w = 0.18 * (1 - sharpness);
    illuminance(P, N, PI / 2) {
        float nonspec = 0;
        lightsource("__nonspecular", nonspec);
        if (nonspec < 1) {
            vector H = normalize(normalize(L) + normalize(V));
            C += Cl * ((1 - nonspec) * smoothstep(0.72 - w, 0.72 + w, pow(max(0, N . H), 1 / roughness)));
        }
    }
    colorOut = C * colorIn * strength;
}
