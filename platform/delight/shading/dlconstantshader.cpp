/*
 * Returns the surface colour multiplied by its opacity and ignores the lighting environment.
 */
#include "dlconstantshader.h"

DlVec3 DlConstantShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment&, DlVec3& Oi) const
{
    Oi = sp.Os;
    return sp.Os * sp.Cs;
}
