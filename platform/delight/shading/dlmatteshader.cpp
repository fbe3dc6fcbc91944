/*
 * Gathers light once per point, then returns the matte colour already multiplied by the opacity
 * Os.
 */
#include "dlmatteshader.h"

DlVec3 DlMatteShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const
{
    const DlLighting l = DlLighting::gather(sp, env, m_p.roughness);
    Oi = sp.Os;
    return m_p.surfaceColor(sp, env) * (l.ambient * m_p.Ka + l.diffuse * m_p.Kd) * sp.Os;
}
