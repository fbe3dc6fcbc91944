/*
 * Declares the rotation kind of transform as an axis and an angle in degrees, set separately, so a
 * turn about the same axis needs only SetAngle.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciotransform.h"

OXACOLLADA_INTERFACE_BEGIN

// Angles in degrees.
class OXACOLLADA_EXPORT ICioRotationTransform : public ICioTransform {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioRotationTransform)
    virtual void GetAxis(float* x, float* y, float* z) = 0;
    virtual float GetAngle() = 0;
    virtual void SetAxis(float x, float y, float z) = 0;
    virtual void SetAngle(float degrees) = 0;
};

OXACOLLADA_INTERFACE_END
