#include "ttranslationtransform.h"

#include "fcdttranslation.h"

TTranslationTransform::TTranslationTransform(FCDTransform* transform) : TTransformKind(transform) {}

void TTranslationTransform::GetTranslation(float* x, float* y, float* z)
{
    FCDTTranslation* transform = typed();
    CioWriteTransformVector(transform ? &transform->GetTranslation() : nullptr, x, y, z);
}

void TTranslationTransform::SetTranslation(float x, float y, float z)
{
    if (FCDTTranslation* transform = typed())
        transform->GetValue().Set(FMVector3(x, y, z));
}
