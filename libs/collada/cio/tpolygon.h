#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <vector>

// One polygon of a mesh: per corner a position, normal and UV index, one
// material index and the set of facet groups it belongs to.
class TPolygon : public TCountedObject<ICioPolygon, CioQueryTable::Class::Polygon, ICioPolygon> {
public:
    TPolygon();
    ~TPolygon() override;

    CIO_POLYGON_OVERRIDES

    // The triangle (first, second-to-last, last corner) of `polygon` as a new
    // polygon with its material and facet groups, in place of *triangle; the
    // polygon itself is left to drop its last corner. False, *triangle
    // released, for fewer than four corners.
    static bool CutFanTriangle(ICioPolygon* polygon, ICioPolygon** triangle);
    // Corner `corner` of `count` (position, normal, uv) triples, read into
    // or written from the indices; CIO_E_OUT_OF_RANGE outside them.
    static unsigned long ReadCorner(const int* corners, int count, int corner, int* position, int* normal, int* uv);
    static unsigned long WriteCorner(int* corners, int count, int corner, int position, int normal, int uv);

private:
    int* corners() { return m_manyCorners.empty() ? m_fewCorners : m_manyCorners.data(); }
    const int* facetGroups() const { return m_manyGroups.empty() ? m_fewGroups : m_manyGroups.data(); }

    int m_material = -1;
    // Facet groups: up to two in place, so most polygons allocate nothing for them.
    int m_groupCount = 0;
    int m_fewGroups[2];
    std::vector<int> m_manyGroups;
    // Position, normal and UV index per corner: up to four corners in place
    // (most polygons have no more, and a mesh has a million of them), all
    // corners in m_manyCorners beyond that.
    int m_cornerCount = 0;
    bool m_hasCornerData = false; // no data until the first corner
    int m_fewCorners[12];
    std::vector<int> m_manyCorners;
};
