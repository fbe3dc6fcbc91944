#pragma once

#include "dlshader.h"

#include <array>

class SvmMachine;
struct SvmProgram;

// The points a compiled shader runs on to shade one point. A shader that takes
// derivatives runs on a two-by-two grid: the point, and the points a small step further
// along s, along t and along both, so that differences between neighbours give Du, Dv
// and calculatenormal. The step covers about a thousandth of the distance to the eye,
// near a pixel's footprint. Other shaders run on the point alone.
class DlShadingGrid {
public:
    explicit DlShadingGrid(const SvmProgram& program);

    // Starts a batch of the machine on sp's grid, sp the one point shaded.
    void begin(SvmMachine& machine, const DlShadingPoint& sp) const;

private:
    using Points = std::array<DlShadingPoint, 4>;
    // Fills grid with sp's two-by-two grid, row by row, sp first.
    void points(const DlShadingPoint& sp, Points& grid) const;
    // Points to a row of sp's grid; 0 where sp is shaded alone.
    int width(const DlShadingPoint& sp) const;

    bool m_differences;
};
