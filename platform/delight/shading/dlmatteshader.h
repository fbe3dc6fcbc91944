#pragma once

#include "dlsurfaceparams.h"

// The "matte" model: Cs * (Ka * ambient + Kd * diffuse), texture-mapped by "texturename".
class DlMatteShader : public DlSurfaceShader {
public:
    explicit DlMatteShader(const DlParamList& params) : m_p(DlSurfaceParams::from(params, 1.0f, 0.0f)) {}
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;

private:
    DlSurfaceParams m_p;
};
