/*
 * Applies the surface colour to ambient and diffuse light only, then adds highlight and reflection
 * before opacity scales the sum.
 */
#include "dlplasticshader.h"

DlVec3 DlPlasticShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const
{
    const DlLighting l = DlLighting::gather(sp, env, m_p.roughness);
    Oi = sp.Os;
    const DlVec3 c = m_p.surfaceColor(sp, env) * (l.ambient * m_p.Ka + l.diffuse * m_p.Kd) +
                     m_p.specularColor * l.specular * m_p.Ks + m_p.reflection(sp, env);
    return c * sp.Os;
}
