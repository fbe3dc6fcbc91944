/*
 * Binds the shared vector getter and setter to translation; without a kit translation the setter
 * does nothing.
 */
#include "ttranslationtransform.h"

#include "fcdttranslation.h"

TTranslationTransform::TTranslationTransform(FCDTransform* transform) : TTransformKind(transform) {}

void TTranslationTransform::GetTranslation(float* x, float* y, float* z)
{
    getVector(x, y, z);
}

void TTranslationTransform::SetTranslation(float x, float y, float z)
{
    setVector(x, y, z);
}
