/*
 * Turns one shading point into the batch a machine runs. Programs that take derivatives get four
 * points with sp first, so lane 0 holds the answer; the others get sp alone.
 */
#include "dlshadinggrid.h"

#include "svmmachine.h"
#include "svmprogram.h"

#include <algorithm>

namespace {

// The size of a step on the surface, as a fraction of the distance to the eye.
constexpr float kFootprint = 1e-3f;

bool hasParameterisation(const DlShadingPoint& sp)
{
    // A zero tangent gives no direction to step in, and points() divides by both lengths.
    return dlLength(sp.dPds) > 0 && dlLength(sp.dPdt) > 0;
}

} // namespace

DlShadingGrid::DlShadingGrid(const SvmProgram& program) : m_differences(program.usesDerivatives()) {}

int DlShadingGrid::width(const DlShadingPoint& sp) const
{
    return m_differences && hasParameterisation(sp) ? 2 : 0;
}

void DlShadingGrid::points(const DlShadingPoint& sp, Points& grid) const
{
    grid[0] = sp;
    const float footprint = kFootprint * std::max(dlLength(sp.P), 1e-3f);
    // Parameter steps that move P by footprint: at distance 10 it is 0.01, so a dPds of length 2
    // gives ds 0.005.
    const float ds = footprint / dlLength(sp.dPds), dt = footprint / dlLength(sp.dPdt);
    for (int k = 1; k < 4; ++k) {
        grid[k] = sp;
        // Bit 0 of k steps along s and bit 1 along t, so k = 3 steps along both.
        const float alongS = k & 1 ? ds : 0.0f, alongT = k & 2 ? dt : 0.0f;
        grid[k].s += alongS;
        grid[k].t += alongT;
        grid[k].P = sp.P + sp.dPds * alongS + sp.dPdt * alongT;
    }
}

void DlShadingGrid::begin(SvmMachine& machine, const DlShadingPoint& sp) const
{
    if (width(sp) == 0)
        return machine.begin(&sp, 1, 0, 1);
    Points grid;
    points(sp, grid);
    machine.begin(grid.data(), int(grid.size()), 2, 1);
}
