#pragma once

#include "dlshader.h"

#include <vector>

struct SvmProgram;

// The points a compiled shader runs on to shade one point. A shader that takes
// derivatives runs on a two-by-two grid: the point, and the points a small step further
// along s, along t and along both, so that differences between neighbours give Du, Dv
// and calculatenormal. The step covers about a thousandth of the distance to the eye,
// near a pixel's footprint. Other shaders run on the point alone.
class DlShadingGrid {
public:
    explicit DlShadingGrid(const SvmProgram& program);

    // The grid's points, row by row; the shaded point comes first.
    std::vector<DlShadingPoint> points(const DlShadingPoint& sp) const;
    // Points to a row of the grid points() gave for sp; 0 for a lone point.
    int width(const DlShadingPoint& sp) const;

private:
    bool m_differences;
};
