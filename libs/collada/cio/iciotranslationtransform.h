/*
 * Declares the translation kind of transform, whose three offsets are set together; to change one,
 * read all three first.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciotransform.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioTranslationTransform : public ICioTransform {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioTranslationTransform)
    virtual void GetTranslation(float* x, float* y, float* z) = 0;
    virtual void SetTranslation(float x, float y, float z) = 0;
};

OXACOLLADA_INTERFACE_END
