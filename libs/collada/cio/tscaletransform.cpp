/*
 * Hands the three scale factors to the vector accessors of the base class unchanged.
 */
#include "tscaletransform.h"

#include "fcdtscale.h"

TScaleTransform::TScaleTransform(FCDTransform* transform) : TTransformKind(transform) {}

void TScaleTransform::GetScale(float* x, float* y, float* z)
{
    getVector(x, y, z);
}

void TScaleTransform::SetScale(float x, float y, float z)
{
    setVector(x, y, z);
}
