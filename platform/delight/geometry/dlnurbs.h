#pragma once

#include "dlparamlist.h"

#include <vector>

// Non-uniform rational B-splines: what patches and curves of them share.
namespace dlnurbs {

// The order-k B-spline basis functions at t (Cox-de Boor), one per control point.
std::vector<float> basis(int n, int order, const float* knot, float t);
// True when the n + order knots never decrease.
bool knotsValid(int n, int order, const float* knot);
// Control points as (x w, y w, z w, w): from "Pw", or from "P" with w = 1.
std::vector<float> homogeneousPoints(const DlParamList& params);

} // namespace dlnurbs
