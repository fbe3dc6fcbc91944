/*
 * Pure interface that pairs a count of values with a lookup of animation curves by index.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioAnimatedParameter : public ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioAnimatedParameter)
    virtual int GetValueCount() = 0;
    virtual ICioAnimationCurve* GetCurve(int index) = 0;
};

OXACOLLADA_INTERFACE_END
