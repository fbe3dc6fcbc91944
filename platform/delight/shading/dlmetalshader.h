#pragma once

#include "dlsurfaceparams.h"

// The "metal" model: a highlight and reflection tinted by the surface colour.
class DlMetalShader : public DlSurfaceShader {
public:
    explicit DlMetalShader(const DlParamList& params) : m_p(DlSurfaceParams::from(params, 0.0f, 1.0f)) {}
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;

private:
    DlSurfaceParams m_p;
};
