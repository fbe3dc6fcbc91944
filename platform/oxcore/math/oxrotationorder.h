#pragma once

#include "oxcore_export.h"

// The order in which the three Euler rotations of a node are applied. Each name lists the
// axes in the order they act on a point: XYZ turns about X first, then Y, then Z. The
// numbers are stored in scene files and scripts and must not change.
class OXCORE_EXPORT OxRotationOrder {
public:
    enum RotOrder { XYZ = 0, XZY = 1, YXZ = 2, YZX = 3, ZXY = 4, ZYX = 5 };

    OxRotationOrder(RotOrder order = XYZ) : m_order(order) {}

    RotOrder getOrder() const { return m_order; }
    operator RotOrder() const { return m_order; }

    // Axis (0 = X, 1 = Y, 2 = Z) of the `step`-th rotation applied, step 0..2.
    int getAxis(int step) const;
    // True when the axes run X→Y→Z cyclically (XYZ, YZX, ZXY).
    bool isCyclic() const;

private:
    RotOrder m_order;
};
