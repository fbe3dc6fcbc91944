#pragma once

// Vectors of three floats (x, y, z) for the skin-weight computation.

// sqrt(x² + y² + z²), the sum rounded to single precision before the root and the root again.
float CioVectorLength(const float* xyz);
// Scales the vector to unit length and answers the reciprocal of its old
// length; a vector of length 0 stays as it is and answers 0.
float CioNormalizeVector(float* xyz);
