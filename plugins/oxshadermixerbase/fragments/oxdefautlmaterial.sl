/* Functions of the default material: skin scattering, Fresnel, anisotropic and glossy highlights. */
float ox_default_phase(vector v1, v2; float g)
{
    float costheta = -v1 . v2;
    return (1 - g * g) / pow(1 + g * g - 2 * g * costheta, 1.5);
}

float ox_default_singleScatter(vector wi, wo; normal n; float g, albedo, thickness)
{
    float win = abs(wi . n);
    float won = abs(wo . n);
    return albedo * ox_default_phase(wo, wi, g) / (win + won) * (1 - exp(-(1 / win + 1 / won) * thickness));
}

vector ox_default_efresnel(vector II; normal NN; float eta; output float Kr, Kt)
{
    vector R, T;
    fresnel(II, NN, eta, Kr, Kt, R, T);
    Kr = smoothstep(0, 0.5, Kr);
    Kt = 1 - Kr;
    return normalize(T);
}

color ox_default_subsurfaceSkin(vector Vf; normal Nn; color skinColor, sheenColor, scatterColor; float eta, thickness)
{
    extern point P;
    float Kr, Kt, Kr2, Kt2;
    color C = 0;
    vector T = ox_default_efresnel(-Vf, Nn, eta, Kr, Kt);
    illuminance(P, Nn, PI / 2) {
        vector Ln = normalize(L);
        vector H = normalize(Ln + Vf);
        if (H . Nn > 0)
            C += Kr * sheenColor * Cl * (Ln . Nn) * pow(H . Nn, 4);
        C += Kr * sheenColor * Cl * (Ln . Nn) * 0.2;
        vector T2 = ox_default_efresnel(-Ln, Nn, eta, Kr2, Kt2);
        C += skinColor * Cl * (Ln . Nn) * Kt * Kt2 *
             (ox_default_singleScatter(T, T2, Nn, 0.8, 0.8, thickness) +
              ox_default_singleScatter(T, T2, Nn, 0.3, 0.5, thickness) +
              ox_default_singleScatter(T, T2, Nn, 0, 0.4, thickness)) * scatterColor;
    }
    return C;
}

color ox_default_LocIllumWardAnisotropic(normal N; vector V, xdir; float xroughness, yroughness)
{
    float sqr(float x) { return x * x; }
    extern point P;
    float cos_theta_r = clamp(N . V, 0.0001, 1);
    vector X = xdir / xroughness;
    vector Y = (N ^ xdir) / yroughness;
    color C = 0;
    illuminance(P, N, PI / 2) {
        float nonspecular = 0;
        lightsource("__nonspecular", nonspecular);
        if (nonspecular < 1) {
            vector LN = normalize(L);
            float cos_theta_i = LN . N;
            if (cos_theta_i > 0) {
                vector H = normalize(V + LN);
                float rho = exp(-2 * (sqr(X . H) + sqr(Y . H)) / (1 + H . N)) / sqrt(cos_theta_i * cos_theta_r);
                C += Cl * (1 - nonspecular) * cos_theta_i * rho;
            }
        }
    }
    return C / (4 * xroughness * yroughness);
}

color ox_default_LocIllumGlossy(normal N; vector V; float roughness, sharpness)
{
    extern point P;
    color C = 0;
    float w = 0.18 * (1 - sharpness);
    illuminance(P, N, PI / 2) {
        float nonspecular = 0;
        lightsource("__nonspecular", nonspecular);
        if (nonspecular < 1) {
            vector H = normalize(normalize(L) + V);
            C += Cl * (1 - nonspecular) * smoothstep(0.72 - w, 0.72 + w, pow(max(0, N . H), 1 / roughness));
        }
    }
    return C;
}
