#pragma once

#include "icio.h"

#include <gtest/gtest.h>

#include <vector>

// The corners of polygon `index` of `list` as position, normal, uv triples;
// empty when the list does not hand it out. The list's corner table must
// give the same corners as its polygon view.
inline std::vector<int> cioPolygonCorners(ICioPolygons* list, int index)
{
    const int* table = nullptr;
    const int tableCount = list->GetPolygonCorners(index, &table);
    const std::vector<int> fromTable = tableCount > 0 ? std::vector<int>(table, table + 3 * tableCount) : std::vector<int>();
    CioSmartPtr<ICioPolygon> polygon;
    const bool handedOut = list->GetPolygon(index, polygon.Slot()) == CIO_OK;
    EXPECT_EQ(tableCount >= 0, handedOut) << "polygon " << index;
    if (!handedOut)
        return {};
    const int* data = polygon->GetCornerData();
    const std::vector<int> fromView(data, data + 3 * polygon->GetCornerCount());
    EXPECT_EQ(fromTable, fromView) << "polygon " << index;
    return fromView;
}
