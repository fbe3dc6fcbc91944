#include "dlsurfaceshaders.h"

#include <cmath>

namespace dlsurface {

struct Lighting {
    DlVec3 ambient, diffuse, specular;
};

// Gathers the standard ambient(), diffuse(N) and specular(N, V, roughness).
Lighting gather(const DlShadingPoint& sp, const DlShadingEnvironment& env, float roughness) {
    Lighting l;
    const DlVec3 V = -sp.I;
    const float exponent = 1.0f / std::max(roughness, 1e-4f);
    env.illuminance(sp, [&](const DlLightSample& s) {
        if (s.ambient) {
            l.ambient += s.Cl;
            return;
        }
        const float ndotl = dlDot(sp.N, s.L);
        if (ndotl <= 0)
            return;
        l.diffuse += s.Cl * ndotl;
        const DlVec3 H = dlNormalize(s.L + V);
        const float ndoth = dlDot(sp.N, H);
        if (ndoth > 0)
            l.specular += s.Cl * std::pow(ndoth, exponent);
    });
    return l;
}

DlVec3 surfaceColor(const DlShadingPoint& sp, const DlShadingEnvironment& env, const DlSurfaceParams& p) {
    return p.textureName.empty() ? sp.Cs : sp.Cs * env.texture(p.textureName, sp.s, sp.t);
}

DlVec3 reflection(const DlShadingPoint& sp, const DlShadingEnvironment& env, float kr) {
    if (kr <= 0)
        return {};
    const DlVec3 R = sp.I - sp.N * (2 * dlDot(sp.I, sp.N));
    return env.trace(sp, dlNormalize(R)) * kr;
}

} // namespace dlsurface

DlSurfaceParams DlSurfaceParams::from(const DlParamList& params, float kd, float ks) {
    DlSurfaceParams p;
    p.Kd = params.getFloat("Kd", kd);
    p.Ks = params.getFloat("Ks", ks);
    p.Ka = params.getFloat("Ka", 1.0f);
    p.Kr = params.getFloat("Kr", 0.0f);
    p.roughness = params.getFloat("roughness", 0.1f);
    float c[3];
    if (params.getFloats("specularcolor", c, 3))
        p.specularColor = {c[0], c[1], c[2]};
    p.textureName = params.getString("texturename");
    return p;
}

DlVec3 DlConstantShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment&, DlVec3& Oi) const {
    Oi = sp.Os;
    return sp.Os * sp.Cs;
}

DlVec3 DlDefaultSurfaceShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment&,
                                     DlVec3& Oi) const {
    Oi = sp.Os;
    const float facing = std::fabs(dlDot(sp.N, sp.I));
    return sp.Cs * sp.Os * (0.2f + 0.8f * facing);
}

DlVec3 DlMatteShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const {
    const dlsurface::Lighting l = dlsurface::gather(sp, env, m_p.roughness);
    Oi = sp.Os;
    const DlVec3 c = dlsurface::surfaceColor(sp, env, m_p) * (l.ambient * m_p.Ka + l.diffuse * m_p.Kd);
    return c * sp.Os;
}

DlVec3 DlPlasticShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const {
    const dlsurface::Lighting l = dlsurface::gather(sp, env, m_p.roughness);
    Oi = sp.Os;
    const DlVec3 c = dlsurface::surfaceColor(sp, env, m_p) * (l.ambient * m_p.Ka + l.diffuse * m_p.Kd) +
                     m_p.specularColor * l.specular * m_p.Ks + dlsurface::reflection(sp, env, m_p.Kr);
    return c * sp.Os;
}

DlVec3 DlMetalShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const {
    const dlsurface::Lighting l = dlsurface::gather(sp, env, m_p.roughness);
    Oi = sp.Os;
    const DlVec3 base = dlsurface::surfaceColor(sp, env, m_p);
    const DlVec3 c =
        base * (l.ambient * m_p.Ka + l.specular * m_p.Ks) + base * dlsurface::reflection(sp, env, m_p.Kr);
    return c * sp.Os;
}

std::shared_ptr<DlSurfaceShader> dlCreateSurfaceShader(const std::string& name, const DlParamList& params) {
    if (name == "defaultsurface")
        return std::make_shared<DlDefaultSurfaceShader>();
    if (name == "constant")
        return std::make_shared<DlConstantShader>();
    if (name == "matte")
        return std::make_shared<DlMatteShader>(params);
    if (name == "plastic" || name == "oxdefault" || name == "oxplastic" || name == "paintedplastic")
        return std::make_shared<DlPlasticShader>(params);
    if (name == "metal" || name == "shinymetal")
        return std::make_shared<DlMetalShader>(params);
    return nullptr;
}
