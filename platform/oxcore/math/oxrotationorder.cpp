/*
 * Looks up the axis of each Euler step in a table indexed by the enum's number, so its rows must
 * keep the enum's sequence.
 */
#include "oxrotationorder.h"

#include "oxverify.h"

namespace {
const int kOxRotationAxes[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
}

int OxRotationOrder::getAxis(int step) const
{
    if (!OX_VERIFY(step >= 0 && step < 3 && m_order >= XYZ && m_order <= ZYX))
        return 0;
    return kOxRotationAxes[m_order][step];
}

bool OxRotationOrder::isCyclic() const
{
    return m_order == XYZ || m_order == YZX || m_order == ZXY;
}
