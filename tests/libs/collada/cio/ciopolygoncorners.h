#pragma once

#include "icio.h"

#include <vector>

// The corners of polygon `index` of `list` as position, normal, uv triples;
// empty when the list does not hand it out.
inline std::vector<int> cioPolygonCorners(ICioPolygons* list, int index)
{
    CioSmartPtr<ICioPolygon> polygon;
    if (list->GetPolygon(index, polygon.Slot()) != CIO_OK)
        return {};
    const int* data = polygon->GetCornerData();
    return std::vector<int>(data, data + 3 * polygon->GetCornerCount());
}
