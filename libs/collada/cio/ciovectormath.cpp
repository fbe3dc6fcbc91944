/*
 * Normalising builds on the length function and multiplies each component by one float reciprocal;
 * squares are taken in double, where a float's square cannot overflow.
 */
#include "ciovectormath.h"

#include <cmath>

float CioVectorLength(const float* xyz)
{
    const double x = xyz[0], y = xyz[1], z = xyz[2];
    const float sum = float(x * x + y * y + z * z);
    return float(std::sqrt(double(sum)));
}

float CioNormalizeVector(float* xyz)
{
    const float length = CioVectorLength(xyz);
    if (length == 0.0f)
        return 0.0f;
    const float reciprocal = 1.0f / length;
    for (int axis = 0; axis < 3; ++axis)
        xyz[axis] *= reciprocal;
    return reciprocal;
}
