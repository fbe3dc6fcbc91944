/*
 * Grows and transforms boxes around one convention: empty is stored as a minimum above the
 * maximum, so extending by a first point needs no special case. The centre, size and transform
 * code tests isEmpty first, since arithmetic on those extreme values would give meaningless
 * numbers.
 */
#include "oxbox3.h"

#include "oxmatrix3.h"
#include "oxmatrix4.h"

#include <algorithm>
#include <limits>

void OxBox3::makeEmpty()
{
    const float big = std::numeric_limits<float>::max();
    m_min = OxVec3(big, big, big);
    m_max = OxVec3(-big, -big, -big);
}

void OxBox3::setBounds(const OxVec3& min, const OxVec3& max)
{
    m_min = min;
    m_max = max;
}

void OxBox3::extend(const OxVec3& point)
{
    for (int i = 0; i < 3; ++i) {
        m_min[i] = std::min(m_min[i], point[i]);
        m_max[i] = std::max(m_max[i], point[i]);
    }
}

void OxBox3::extend(const OxBox3& box)
{
    // Extending by the corners of an empty box would stretch this one to the extreme values.
    if (box.isEmpty())
        return;
    extend(box.m_min);
    extend(box.m_max);
}

OxVec3 OxBox3::getCenter() const
{
    return isEmpty() ? OxVec3() : (m_min + m_max) * 0.5f;
}

OxVec3 OxBox3::getSize() const
{
    return isEmpty() ? OxVec3() : m_max - m_min;
}

template <typename Transform> void OxBox3::transformCorners(Transform transformPoint)
{
    if (isEmpty())
        return;
    const OxVec3 corners[2] = {m_min, m_max};
    makeEmpty();
    // The bits of corner pick x, y and z: 5 is binary 101, so maximum x, minimum y, maximum z.
    for (int corner = 0; corner < 8; ++corner)
        extend(transformPoint(OxVec3(corners[corner & 1].x, corners[(corner >> 1) & 1].y, corners[corner >> 2].z)));
}

void OxBox3::transform(const OxMatrix3& matrix)
{
    transformCorners([&matrix](const OxVec3& p) { return matrix * p; });
}

void OxBox3::transform(const OxMatrix4& matrix)
{
    transformCorners([&matrix](const OxVec3& p) { return matrix.transformPoint(p); });
}
