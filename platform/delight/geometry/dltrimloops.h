#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The trim curves of NURBS patches: closed loops of NURBS curves in the
// patch's (u, v) parameters. A parameter point inside an odd number of loops
// is cut away.
class DlTrimLoops {
public:
    // Null, with the reason, for orders, counts or knots that do not fit.
    static std::shared_ptr<const DlTrimLoops> make(int nloops, const int* ncurves, const int* order, const float* knot,
                                                   const float* min, const float* max, const int* n, const float* u,
                                                   const float* v, const float* w, std::string* error);
    bool cutsAway(float u, float v) const;

private:
    std::vector<std::vector<std::pair<float, float>>> m_loops; // each a closed polyline
};
