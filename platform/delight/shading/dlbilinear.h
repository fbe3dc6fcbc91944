#pragma once

#include "dlmath.h"

#include <cmath>

// Bilinear interpolation of a width by height texel grid at (s, t), wrapping periodically;
// t runs down the grid. texel(x, y) gives the colour of a texel inside the grid.
template <typename Texel> DlVec3 dlBilinear(int width, int height, float s, float t, const Texel& texel)
{
    const float x = (s - std::floor(s)) * float(width) - 0.5f;
    const float y = (t - std::floor(t)) * float(height) - 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    auto wrapped = [&](int px, int py) { return texel(((px % width) + width) % width, ((py % height) + height) % height); };
    return (wrapped(x0, y0) * (1 - fx) + wrapped(x0 + 1, y0) * fx) * (1 - fy) +
           (wrapped(x0, y0 + 1) * (1 - fx) + wrapped(x0 + 1, y0 + 1) * fx) * fy;
}
