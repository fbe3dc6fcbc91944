#include "tscaletransform.h"

#include "fcdtscale.h"

TScaleTransform::TScaleTransform(FCDTransform* transform) : TTransformKind(transform) {}

void TScaleTransform::GetScale(float* x, float* y, float* z)
{
    FCDTScale* transform = typed();
    CioWriteTransformVector(transform ? &transform->GetScale() : nullptr, x, y, z);
}

void TScaleTransform::SetScale(float x, float y, float z)
{
    if (FCDTScale* transform = typed())
        transform->GetValue().Set(FMVector3(x, y, z));
}
