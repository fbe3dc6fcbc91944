#pragma once

#include "icio.h"

// Calls visit(polygon, corner, position, normal, uv) for every corner of every
// polygon of the accumulator, polygons and corners in order.
template <class Visit> void CioForEachCorner(ICioGeometryAccumulator* geometry, Visit visit)
{
    const int polygonCount = geometry->GetPolygonCount();
    for (int p = 0; p < polygonCount; ++p) {
        ICioPolygon* polygon = geometry->GetPolygon(p);
        const int cornerCount = polygon ? polygon->GetCornerCount() : 0;
        for (int c = 0; c < cornerCount; ++c) {
            int position = -1, normal = -1, uv = -1;
            polygon->GetCorner(c, &position, &normal, &uv);
            visit(polygon, c, position, normal, uv);
        }
    }
}
