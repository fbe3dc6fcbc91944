#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioAnimationCurve : public ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioAnimationCurve)
    virtual float Evaluate(float input) = 0;
    // interpolation: 1 step, 2 Bezier (in x, in y, out x, out y), 3 TCB
    // (tension, bias, continuity, ease in, ease out), any other linear.
    virtual void* AddKey(int interpolation, float input, float output, const float* parameters) = 0;
};

OXACOLLADA_INTERFACE_END
