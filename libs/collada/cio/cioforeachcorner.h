#pragma once

#include "icio.h"

// Calls visit(polygon, corner, position, normal, uv) for every corner of every
// polygon of the accumulator, polygons and corners in order.
template <class Visit> void CioForEachCorner(ICioGeometryAccumulator* geometry, Visit visit)
{
    const int polygonCount = geometry->GetPolygonCount();
    for (int p = 0; p < polygonCount; ++p) {
        ICioPolygon* polygon = geometry->GetPolygon(p);
        // The corners as one table: one call per polygon, not one per corner.
        const int* corners = polygon ? polygon->GetCornerData() : nullptr;
        const int cornerCount = corners ? polygon->GetCornerCount() : 0;
        for (int c = 0; c < cornerCount; ++c) {
            const int* indices = corners + 3 * c;
            visit(polygon, c, indices[0], indices[1], indices[2]);
        }
    }
}
