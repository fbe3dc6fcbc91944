#pragma once

#include "fmvector2.h"
#include "fudaeinterpolation.h"

// One key of an animation curve. Tangents are (input, output) points and
// serve BEZIER keys; tension, continuity, bias and the eases serve TCB keys.
struct FCDAnimationKey {
    float input = 0.0f;
    float output = 0.0f;
    FUDaeInterpolation::Interpolation interpolation = FUDaeInterpolation::DEFAULT;
    FMVector2 inTangent;
    FMVector2 outTangent;
    float tension = 0.0f;
    float continuity = 0.0f;
    float bias = 0.0f;
    float easeIn = 0.0f;
    float easeOut = 0.0f;
};
