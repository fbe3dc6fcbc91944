/*
 * Reads a surface shader's parameters and does the lighting sums its model combines. gather()
 * makes one pass over the light samples and keeps ambient, diffuse and specular apart, without any
 * K factor, so that they can be weighted separately.
 */
#include "dlsurfaceparams.h"

#include <cmath>

DlSurfaceParams DlSurfaceParams::from(const DlParamList& params, float kd, float ks)
{
    DlSurfaceParams p;
    p.Kd = params.getFloat("Kd", kd);
    p.Ks = params.getFloat("Ks", ks);
    p.Ka = params.getFloat("Ka", 1.0f);
    p.Kr = params.getFloat("Kr", 0.0f);
    p.roughness = params.getFloat("roughness", 0.1f);
    float c[3];
    // Without these values specularColor keeps its white default.
    if (params.getFloats("specularcolor", c, 3))
        p.specularColor = {c[0], c[1], c[2]};
    p.textureName = params.getString("texturename");
    return p;
}

DlVec3 DlSurfaceParams::surfaceColor(const DlShadingPoint& sp, const DlShadingEnvironment& env) const
{
    return textureName.empty() ? sp.Cs : sp.Cs * env.texture(textureName, sp.s, sp.t);
}

DlVec3 DlSurfaceParams::reflection(const DlShadingPoint& sp, const DlShadingEnvironment& env) const
{
    // Returns before a ray is traced.
    if (Kr <= 0)
        return {};
    const DlVec3 R = sp.I - sp.N * (2 * dlDot(sp.I, sp.N));
    return env.trace(sp, dlNormalize(R)) * Kr;
}

DlLighting DlLighting::gather(const DlShadingPoint& sp, const DlShadingEnvironment& env, float roughness)
{
    DlLighting l;
    const DlVec3 V = -sp.I;
    // Roughness 0.1 gives exponent 10; the floor caps it at 10000 and avoids a division by zero.
    const float exponent = 1.0f / std::max(roughness, 1e-4f);
    // Kept per thread so that shading allocates nothing once it runs.
    thread_local std::vector<DlLightSample> samples;
    samples.clear();
    env.illuminance(sp, samples);
    for (const DlLightSample& s : samples) {
        if (s.ambient) {
            l.ambient += s.Cl;
            continue;
        }
        const float ndotl = dlDot(sp.N, s.L);
        // A light behind the surface adds no highlight either.
        if (ndotl <= 0)
            continue;
        l.diffuse += s.Cl * ndotl;
        const float ndoth = dlDot(sp.N, dlNormalize(s.L + V));
        if (ndoth > 0)
            l.specular += s.Cl * dlPower(ndoth, exponent);
    }
    return l;
}
