#pragma once

#include "oxalignrequest.h"

// Lines up the scene's selected nodes, in selection order, along each axis
// by its own request: aligned to the first node or to a grid, stacked one
// against the next, or spread between the first and the last. A bone moves
// its whole figure. All moves are one undo step, "Align", also when nothing
// moved. The caller has checked the selection and the values.
class OxAlignPass {
public:
    static void run(const OxAlignRequests& requests);

    // `value` to the nearest multiple of `grid` (not 0), halves going up,
    // in single-precision steps: 1.5 goes to 2, -1.5 to -1, -2.5 to -2.
    static float snap(float value, float grid);
};
