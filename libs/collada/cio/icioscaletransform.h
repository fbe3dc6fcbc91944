/*
 * Declares the scale kind of transform, whose three factors are read and written together in one
 * call.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciotransform.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioScaleTransform : public ICioTransform {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioScaleTransform)
    virtual void GetScale(float* x, float* y, float* z) = 0;
    virtual void SetScale(float x, float y, float z) = 0;
};

OXACOLLADA_INTERFACE_END
