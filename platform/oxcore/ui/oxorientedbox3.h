#pragma once

#include "oxbox3.h"
#include "oxcore_export.h"
#include "oxmatrix3.h"

// A box with axes of its own: a box in some frame and the transform that
// places that frame in the world, as a node's local box and its world
// transform. Drawn with fixed-function OpenGL in the current colour.
class OXCORE_EXPORT OxOrientedBox3 {
public:
    OxOrientedBox3() = default;
    OxOrientedBox3(const OxBox3& box, const OxMatrix3& transform) : m_box(box), m_transform(transform) {}

    bool isEmpty() const { return m_box.isEmpty(); }
    // Corner `index` (0-7; bit 0 x, bit 1 y, bit 2 z at the maximum) in the world.
    OxVec3 getCorner(int index) const;
    OxVec3 getCenter() const { return m_transform * m_box.getCenter(); }

    // The twelve edges as lines, or with `filled` the six faces; nothing for an empty box.
    void glDraw(bool filled) const;

private:
    OxBox3 m_box;
    OxMatrix3 m_transform;
};
