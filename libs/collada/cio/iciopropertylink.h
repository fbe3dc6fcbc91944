/*
 * Declares a link by which one property, the controller, drives another. The type selects the
 * arithmetic, and a scalar and an addend supply its constants.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

// Link types: 0 DeltaAdd, 1 DivideInto, 2 DivideBy, 3 Multiply, 4 Subtract, 5 Add.
class OXACOLLADA_EXPORT ICioPropertyLink : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPropertyLink)
    virtual unsigned long SetController(ICioProperty* controller) = 0;
    // Subtract is 4 and Add is 5, while 0 is DeltaAdd; a zero type is thus a real operation and
    // not an unset link.
    virtual unsigned long SetType(int type) = 0;
    virtual unsigned long SetActive(bool active) = 0;
    virtual unsigned long SetAutoOverride(bool autoOverride) = 0;
    virtual unsigned long SetScalar(float scalar) = 0;
    virtual unsigned long SetAddend(float addend) = 0;
    virtual ICioProperty* GetController() = 0;
    virtual int GetType() = 0;
    virtual bool IsActive() = 0;
    virtual bool GetAutoOverride() = 0;
    virtual float GetScalar() = 0;
    virtual float GetAddend() = 0;
};

OXACOLLADA_INTERFACE_END
