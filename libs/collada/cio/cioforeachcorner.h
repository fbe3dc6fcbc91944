#pragma once

#include "icio.h"

// Calls visit(position, normal, uv) for every corner of every polygon of the
// accumulator, polygons and corners in order; a visit taking the indices by
// reference may change them.
template <class Visit> void CioForEachCorner(ICioGeometryAccumulator* geometry, Visit visit)
{
    int* corners = nullptr;
    const int cornerCount = geometry->GetCorners(&corners);
    for (int c = 0; c < cornerCount; ++c) {
        int* indices = corners + 3 * c;
        visit(indices[0], indices[1], indices[2]);
    }
}
