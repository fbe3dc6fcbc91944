#pragma once

#include <vector>

#include "fmvector2.h"
#include "fudaeinterpolation.h"

// One key of a multi-component curve: one input and interpolation, and per
// component an output with its tangent pair.
struct FCDAnimationMultiKey {
    float input = 0.0f;
    FUDaeInterpolation::Interpolation interpolation = FUDaeInterpolation::DEFAULT;
    std::vector<float> outputs;
    std::vector<FMVector2> inTangents;
    std::vector<FMVector2> outTangents;
};
