/*
 * Tints ambient light, highlight and reflection alike with the surface colour, leaving the
 * gathered diffuse light out.
 */
#include "dlmetalshader.h"

DlVec3 DlMetalShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const
{
    const DlLighting l = DlLighting::gather(sp, env, m_p.roughness);
    Oi = sp.Os;
    const DlVec3 base = m_p.surfaceColor(sp, env);
    return (base * (l.ambient * m_p.Ka + l.specular * m_p.Ks) + base * m_p.reflection(sp, env)) * sp.Os;
}
