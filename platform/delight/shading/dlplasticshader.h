#pragma once

#include "dlsurfaceparams.h"

// The "plastic" model (also the default material "oxdefault"): matte plus a highlight of specularcolor,
// texture-mapped by "texturename", with traced reflection for Kr > 0.
class DlPlasticShader : public DlSurfaceShader {
public:
    explicit DlPlasticShader(const DlParamList& params) : m_p(DlSurfaceParams::from(params, 0.5f, 0.5f)) {}
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;

private:
    DlSurfaceParams m_p;
};
