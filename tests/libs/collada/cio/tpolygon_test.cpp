// The polygon record: corners, material, facet groups and the fan split.

#include "icio.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CioPolygonCorners = std::vector<int>; // one index per corner; all three indices equal

// The three indices of a corner are set apart by fixed offsets: corner 4 is stored as position 4,
// normal 104 and uv 204. A swapped or lost index then breaks the same offsets checked in
// cioPolygonPositions.
CioSmartPtr<ICioPolygon> cioPolygonWith(const CioPolygonCorners& corners)
{
    CioSmartPtr<ICioPolygon> polygon = CioCreatePolygon();
    for (int corner : corners)
        polygon->AddCorner(corner, corner + 100, corner + 200);
    return polygon;
}

// Returns only the positions and checks the other two indices on the way, so it fits polygons
// built by cioPolygonWith or split from one. A corner such as (7, 8, 9) would fail its checks.
CioPolygonCorners cioPolygonPositions(ICioPolygon* polygon)
{
    CioPolygonCorners positions;
    for (int i = 0; i < polygon->GetCornerCount(); ++i) {
        int position = 0, normal = 0, uv = 0;
        polygon->GetCorner(i, &position, &normal, &uv);
        EXPECT_EQ(normal, position + 100);
        EXPECT_EQ(uv, position + 200);
        positions.push_back(position);
    }
    return positions;
}

} // namespace

TEST(CioPolygon, StartsEmptyAndKeepsCornersInOrder)
{
    CioSmartPtr<ICioPolygon> polygon = CioCreatePolygon();
    EXPECT_EQ(polygon->GetMaterial(), -1);
    EXPECT_EQ(polygon->GetCornerCount(), 0);
    EXPECT_EQ(polygon->GetFacetGroupCount(), 0);
    // An empty polygon gives a null pointer, not a pointer to no data, so the count decides
    // whether there is anything to read.
    EXPECT_EQ(polygon->GetCornerData(), nullptr);
    EXPECT_EQ(polygon->GetFacetGroupData(), nullptr);
    // AddCorner returns the index of the new corner, not a status code like SetCorner.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(polygon->AddCorner(i, i, i), i);
    // The data holds three ints per corner one after another, so corner 1 fills entries 3 to 5 and
    // its neighbours must stay as they were.
    EXPECT_EQ(polygon->SetCorner(1, 7, 8, 9), CIO_OK);
    const int expected[] = {0, 0, 0, 7, 8, 9, 2, 2, 2};
    EXPECT_EQ(std::vector<int>(polygon->GetCornerData(), polygon->GetCornerData() + 9), std::vector<int>(expected, expected + 9));
}

TEST(CioPolygon, RejectsCornersAndMaterialsOutsideTheirRange)
{
    CioSmartPtr<ICioPolygon> polygon = cioPolygonWith({4, 5, 6});
    // With three corners the valid indices are 0 to 2; these two lie just outside on either side.
    for (int corner : {-1, 3}) {
        // No corner holds -7, so finding it again afterwards shows that a refused GetCorner leaves
        // the position alone.
        int position = -7, normal = -7, uv = -7;
        EXPECT_EQ(polygon->GetCorner(corner, &position, &normal, &uv), CIO_E_OUT_OF_RANGE);
        EXPECT_EQ(position, -7);
        EXPECT_EQ(polygon->SetCorner(corner, 1, 1, 1), CIO_E_OUT_OF_RANGE);
    }
    // -1 means "no material" when read but cannot be set; Clear is what brings it back below. The
    // refusal uses the null pointer code although no pointer is passed.
    EXPECT_EQ(polygon->SetMaterial(-1), CIO_E_NULL_POINTER);
    EXPECT_EQ(polygon->GetMaterial(), -1);
    EXPECT_EQ(polygon->SetMaterial(3), CIO_OK);
    EXPECT_EQ(polygon->GetMaterial(), 3);
    polygon->Clear();
    EXPECT_EQ(polygon->GetMaterial(), -1);
    EXPECT_EQ(polygon->GetCornerCount(), 0);
}

TEST(CioPolygon, FacetGroupsAreASetInOrderOfAddition)
{
    CioSmartPtr<ICioPolygon> polygon = CioCreatePolygon();
    // Adding a group twice still reports CIO_OK but stores nothing new: 5, 5, 2, 5 leaves 5 and 2.
    for (int group : {5, 5, 2, 5})
        EXPECT_EQ(polygon->AddFacetGroup(group), CIO_OK);
    ASSERT_EQ(polygon->GetFacetGroupCount(), 2);
    EXPECT_EQ(polygon->GetFacetGroup(0), 5);
    EXPECT_EQ(polygon->GetFacetGroup(1), 2);
    // A bad index gives -1 instead of an error code, on both sides of the range.
    EXPECT_EQ(polygon->GetFacetGroup(2), -1);
    EXPECT_EQ(polygon->GetFacetGroup(-1), -1);
}

TEST(CioPolygon, SplitTriangleMakesAFanAroundTheFirstCorner)
{
    struct Case {
        CioPolygonCorners polygon;
        std::vector<CioPolygonCorners> triangles;
        CioPolygonCorners left;
    };
    // Each split takes the first corner and the last two, then the last corner goes. From 0 1 2 3
    // 4 comes (0, 3, 4), leaving 0 1 2 3, then (0, 2, 3), leaving 0 1 2, which is not split any
    // further.
    const Case cases[] = {
        {{0, 1, 2}, {}, {0, 1, 2}},
        {{0, 1, 2, 3}, {{0, 2, 3}}, {0, 1, 2}},
        {{0, 1, 2, 3, 4}, {{0, 3, 4}, {0, 2, 3}}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polygon.size());
        CioSmartPtr<ICioPolygon> polygon = cioPolygonWith(c.polygon);
        polygon->SetMaterial(4);
        polygon->AddFacetGroup(7);
        polygon->AddFacetGroup(1);
        // A triangle held before is released, whether or not a new one comes.
        CioSmartPtr<ICioPolygon> triangle = CioCreatePolygon();
        std::vector<CioPolygonCorners> triangles;
        // The call that returns false also empties the slot. For the three-corner case the body
        // never runs, so the null check after the loop sees the triangle made beforehand being
        // released.
        while (polygon->SplitTriangle(triangle.Slot())) {
            triangles.push_back(cioPolygonPositions(triangle));
            EXPECT_EQ(triangle->GetMaterial(), 4);
            ASSERT_EQ(triangle->GetFacetGroupCount(), 2);
            // Groups 7 and 1 keep their order of addition in each triangle and are not sorted.
            EXPECT_EQ(triangle->GetFacetGroup(0), 7);
            EXPECT_EQ(triangle->GetFacetGroup(1), 1);
        }
        EXPECT_EQ(triangle.Get(), nullptr);
        EXPECT_EQ(triangles, c.triangles);
        // Splitting uses up the polygon itself: what stays behind is its first three corners.
        EXPECT_EQ(cioPolygonPositions(polygon), c.left);
    }
}
