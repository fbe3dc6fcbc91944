#pragma once

#include "dlsurfaceparams.h"

// The shader of surfaces that name none: lit from the eye, Cs * (0.2 + 0.8 * facing ratio).
class DlDefaultSurfaceShader : public DlSurfaceShader {
public:
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;
};
