#pragma once

#include "oxcore_export.h"
#include "oxvec3.h"

class OxMatrix3;
class OxMatrix4;

// Axis-aligned bounding box. A new box is empty (min above max) and extending it by a
// point makes it that point; an empty box has zero size and centre.
class OXCORE_EXPORT OxBox3 {
public:
    OxBox3() { makeEmpty(); }
    OxBox3(const OxVec3& min, const OxVec3& max) : m_min(min), m_max(max) {}

    void makeEmpty();
    bool isEmpty() const { return m_max.x < m_min.x || m_max.y < m_min.y || m_max.z < m_min.z; }
    const OxVec3& getMin() const { return m_min; }
    const OxVec3& getMax() const { return m_max; }
    void setBounds(const OxVec3& min, const OxVec3& max);

    void extend(const OxVec3& point);
    void extend(const OxBox3& box);

    OxVec3 getCenter() const;
    OxVec3 getSize() const;

    // Becomes the box around the eight transformed corners; an empty box stays empty.
    void transform(const OxMatrix3& matrix);
    void transform(const OxMatrix4& matrix);

private:
    template <typename Transform> void transformCorners(Transform transformPoint);

    OxVec3 m_min;
    OxVec3 m_max;
};
