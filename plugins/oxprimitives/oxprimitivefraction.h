#pragma once

// i / n in single precision, the step every generator's grid and ring
// parameters take.
inline float primitiveFraction(int numerator, int denominator)
{
    return float(numerator) / float(denominator);
}
