/*
 * Shades without any lights, from the angle between normal and viewing direction alone.
 */
#include "dldefaultsurfaceshader.h"

#include <cmath>

DlVec3 DlDefaultSurfaceShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment&, DlVec3& Oi) const
{
    Oi = sp.Os;
    // The absolute value shades both sides alike; for unit vectors the factor runs from 0.2
    // edge-on to 1 face-on.
    const float facing = std::fabs(dlDot(sp.N, sp.I));
    return sp.Cs * sp.Os * (0.2f + 0.8f * facing);
}
