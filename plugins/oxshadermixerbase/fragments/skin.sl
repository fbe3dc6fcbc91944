/* Skin: a sheen on top and single scattering through three layers below. */
float ox_skin_phase(vector v1, v2; float g)
{
    float costheta = -v1 . v2;
    return (1 - g * g) / pow(1 + g * g - 2 * g * costheta, 1.5);
}

float ox_skin_singleScatter(vector wi, wo; normal n; float g, albedo, thickness)
{
    float win = abs(wi . n);
    float won = abs(wo . n);
    return albedo * ox_skin_phase(wo, wi, g) / (win + won) * (1 - exp(-(1 / win + 1 / won) * thickness));
}

vector ox_skin_efresnel(vector II; normal NN; float eta; output float Kr, Kt)
{
    vector R, T;
    fresnel(II, NN, eta, Kr, Kt, R, T);
    Kr = smoothstep(0, 0.5, Kr);
    Kt = 1 - Kr;
    return normalize(T);
}

void ox_subsurfaceSkin(vector In; normal Nn; color skinColor, sheenColor, scatterColor; float eta, thickness;
                       output color colorOut)
{
    extern point P;
    extern vector L;
    extern color Cl;
    color C = 0;
    float IEta = 1 / eta;
    vector Vf = -In;
    float Kr, Kt, Kr2, Kt2;
    vector T = ox_skin_efresnel(-Vf, Nn, IEta, Kr, Kt);
    illuminance(P, Nn, PI / 2) {
        vector Ln = normalize(L);
        vector H = normalize(Ln + Vf);
        if (H . Nn > 0)
            C += Kr * sheenColor * Cl * (Ln . Nn) * pow(H . Nn, 4);
        C += Kr * sheenColor * Cl * (Ln . Nn) * 0.2;
        vector T2 = ox_skin_efresnel(-Ln, Nn, IEta, Kr2, Kt2);
        C += skinColor * Cl * (Ln . Nn) * Kt * Kt2 *
             ((ox_skin_singleScatter(T, T2, Nn, 0.8, 0.8, thickness) + ox_skin_singleScatter(T, T2, Nn, 0.3, 0.5, thickness) +
               ox_skin_singleScatter(T, T2, Nn, 0, 0.4, thickness)) *
              scatterColor);
    }
    colorOut = C;
}
