#pragma once

#include "dlmath.h"

#include <vector>

// Splits a planar polygon with holes into triangles by ear clipping, after
// joining each hole to the outer loop. loops[0] is the outer loop, the rest
// are holes; entries index points. Triangles keep the outer loop's winding.
std::vector<int> dlTriangulate(const std::vector<DlVec3>& points, const std::vector<std::vector<int>>& loops);
