#pragma once

#include "dlsurfaceparams.h"

// The "constant" model: Ci = Os * Cs, no lighting.
class DlConstantShader : public DlSurfaceShader {
public:
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;
};
