/* Clay: a rough diffuse surface that scatters light back towards the viewer. */
void oxLocIllumClay(normal N; vector V; float roughness; color colorIn; float strength; output color colorOut)
{
    normal Nn = normalize(N);
    vector Vn = normalize(V);
    color C = 0;
    extern point P;
    illuminance(P, Nn, PI / 2) {
        vector Ln = normalize(L);
        float cosTheta = Ln . Nn;
        float backscatter = pow(max(Ln . Vn, 0), 1 / max(roughness, 0.001));
        C += Cl * cosTheta * mix(1, backscatter + 0.5, roughness);
    }
    colorOut = colorIn * C * strength;
}
