#pragma once

#include "iciodeclarations.h"
#include "iciotransform.h"

OXACOLLADA_INTERFACE_BEGIN

// Sixteen floats in the kit's matrix order (translation in elements 12, 13, 14).
class OXACOLLADA_EXPORT ICioMatrixTransform : public ICioTransform {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMatrixTransform)
    virtual void GetMatrix(float* matrix) = 0;
    virtual void SetMatrix(const float* matrix) = 0;
};

OXACOLLADA_INTERFACE_END
