#pragma once

#include "fcollada_export.h"

// Animation key and spline interpolations with their COLLADA names.
class FCOLLADA_EXPORT FUDaeInterpolation {
public:
    enum Interpolation { STEP = 0, LINEAR, BEZIER, TCB, NURBS, UNKNOWN, DEFAULT = BEZIER };

    // "STEP", "LINEAR", "BEZIER", "TCB", "NURBS"; "UNKNOWN" otherwise.
    static const char* ToString(Interpolation value);
    // An empty or null name is COLLADA's default, BEZIER; an unknown one UNKNOWN.
    static Interpolation FromString(const char* text);
};
