// The geometry accumulator: value lists, polygon making, merging,
// triangulation and writing into a recording geometry.

#include "ciorecordinggeometry.h"
#include "icio.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

CioSmartPtr<ICioGeometryAccumulator> cioNewAccumulator()
{
    return CioSmartPtr<ICioGeometryAccumulator>(CioCreateGeometryAccumulator());
}

// Copies the corners of one polygon as a flat list of three ints per corner, in the order
// position, normal, UV; a quad gives 12 ints. The polygon index must exist, since the view is used
// without a null check. Being a copy, the result does not change when the accumulator is edited
// later.
std::vector<int> cioAccumulatorCorners(ICioGeometryAccumulator* accumulator, int polygon)
{
    ICioPolygon* found = accumulator->GetPolygon(polygon);
    return std::vector<int>(found->GetCornerData(), found->GetCornerData() + 3 * found->GetCornerCount());
}

std::vector<std::string> cioMaterialNames(ICioGeometryAccumulator* accumulator)
{
    std::vector<std::string> names;
    for (int i = 0; i < accumulator->GetMaterialCount(); ++i)
        names.push_back(accumulator->GetMaterialName(i));
    return names;
}

} // namespace

TEST(CioGeometryAccumulator, FindOrAddUVMatchesExactlyEqualPairs)
{
    const float nan = std::nanf("");
    struct Case {
        float u;
        float v;
        int index;
    };
    // Seven calls leave five entries. The second pair repeats the first, and -0.0 equals 0.0, so
    // both share an earlier index. A NaN is unequal even to itself, so the same pair is stored
    // twice, as 3 and 4. There is no tolerance: 0.500001 is a new value.
    const Case cases[] = {
        {0.5f, 0.5f, 0},      {0.5f, 0.5f, 0}, {0.5f, 0.0f, 1}, {0.5f, -0.0f, 1}, // equal as numbers
        {0.5f, 0.500001f, 2}, {nan, 0.0f, 3},  {nan, 0.0f, 4},                    // a NaN never matches
    };
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    for (const Case& c : cases)
        EXPECT_EQ(accumulator->FindOrAddUV(c.u, c.v), c.index);
    EXPECT_EQ(accumulator->GetUVCount(), 5);
}

TEST(CioGeometryAccumulator, NamesMaterialsExactlyAndFacetGroupsAlwaysAnew)
{
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    EXPECT_EQ(accumulator->FindOrAddMaterial("Skin"), 0);
    EXPECT_EQ(accumulator->FindOrAddMaterial("skin"), 1);
    EXPECT_EQ(accumulator->FindOrAddMaterial("Skin"), 0);
    EXPECT_EQ(accumulator->FindOrAddMaterial(nullptr), -1);
    EXPECT_EQ(accumulator->AddFacetGroup("hip"), 0);
    // The same name makes a second group, unlike materials, where "Skin" is found again at 0. Code
    // that needs one group per name has to keep the index it was given.
    EXPECT_EQ(accumulator->AddFacetGroup("hip"), 1);
    EXPECT_EQ(accumulator->AddFacetGroup(nullptr), -1);
    // Name lookups outside the list give an empty string and not null, so the result can go
    // straight into string functions.
    EXPECT_STREQ(accumulator->GetMaterialName(2), "");
    EXPECT_STREQ(accumulator->GetFacetGroupName(-1), "");
}

TEST(CioGeometryAccumulator, ValueListsRefuseCountsBeyondAnInt)
{
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    const float values[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(accumulator->SetPositions(2, values));
    ASSERT_TRUE(accumulator->SetNormals(1, values));
    ASSERT_TRUE(accumulator->SetUVs(3, values));
    // The limit is on the number of floats: INT_MAX / 3 + 1 is 715827883, and three times that is
    // 2147483649, two more than an int holds. UVs have two components, so their limit is INT_MAX /
    // 2. The refusal must come before any reading, because values has just six floats.
    EXPECT_FALSE(accumulator->SetPositions(INT_MAX / 3 + 1, values));
    EXPECT_FALSE(accumulator->SetNormals(INT_MAX / 3 + 1, values));
    EXPECT_FALSE(accumulator->SetUVs(INT_MAX / 2 + 1, values));
    EXPECT_FALSE(accumulator->ReservePositions(INT_MAX / 3 + 1));
    EXPECT_FALSE(accumulator->ReserveNormals(INT_MAX));
    EXPECT_FALSE(accumulator->ReserveUVs(INT_MAX / 2 + 1));
    // Null data is refused when the count is above zero, while a count of 0 with null is accepted
    // further down and empties the list.
    EXPECT_FALSE(accumulator->SetPositions(4, nullptr));
    // Refused calls leave the earlier contents in place: two positions, one normal and three UVs,
    // all read from the same six floats.
    EXPECT_EQ(accumulator->GetPositionCount(), 2);
    EXPECT_EQ(accumulator->GetNormalCount(), 1);
    EXPECT_EQ(accumulator->GetUVCount(), 3);
    EXPECT_EQ(accumulator->GetPositions()[5], 6.0f);

    // Reserving a negative amount succeeds and changes nothing, so the next position still gets
    // index 2.
    EXPECT_TRUE(accumulator->ReservePositions(-4));
    EXPECT_EQ(accumulator->AddPosition(7, 8, 9), 2);
    accumulator->Translate(1, 10, 100);
    // Floats 6 to 8 are the position just added: x is 7 + 1 = 8 and z is 9 + 100 = 109.
    EXPECT_EQ(accumulator->GetPositions()[6], 8.0f);
    EXPECT_EQ(accumulator->GetPositions()[8], 109.0f);
    EXPECT_TRUE(accumulator->SetPositions(0, nullptr));
    EXPECT_FALSE(accumulator->HasPositions());
}

TEST(CioGeometryAccumulator, PolygonsNeedAKnownMaterialAndNoOpenPolygon)
{
    struct Case {
        const char* what;
        int material;
        bool open;
        int expected;
    };
    // Two materials are named; the count itself is accepted.
    const Case cases[] = {
        {"named", 1, false, 0},      {"the count", 2, false, 0},  {"beyond", 3, false, -1},
        {"negative", -1, false, -1}, {"while open", 0, true, -1},
    };
    // Every case starts from a fresh accumulator, so the expected indices depend on nothing but
    // that case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
        accumulator->FindOrAddMaterial("a");
        accumulator->FindOrAddMaterial("b");
        const int offset = c.open ? 1 : 0;
        if (c.open)
            accumulator->BeginPolygon(0);
        // An open polygon already takes up index 0, and offset accounts for it. In an accepted
        // case the triangle, the quad and the newly begun polygon get indices 0, 1 and 2, making
        // three polygons; in a refused case just the open one, if any, is counted.
        const int expected = c.expected < 0 ? -1 : c.expected + offset;
        EXPECT_EQ(accumulator->AddSharedIndexTriangle(0, 1, 2, c.material), expected);
        EXPECT_EQ(accumulator->AddSharedIndexQuad(0, 1, 2, 3, c.material), c.expected < 0 ? -1 : expected + 1);
        EXPECT_EQ(accumulator->BeginPolygon(c.material), c.expected < 0 ? -1 : expected + 2);
        EXPECT_EQ(accumulator->GetPolygonCount(), c.expected < 0 ? offset : 3);
    }
    // CreatePolygon does not look at the open polygon.
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    accumulator->BeginPolygon(0);
    CioSmartPtr<ICioPolygon> created;
    EXPECT_EQ(accumulator->CreatePolygon(0, created.Slot()), 1);
    // No material is named in this accumulator, so 0 equals the count and is accepted, while 2
    // lies beyond it. The refused call leaves the slot alone: it still holds polygon 1, as the
    // next line checks.
    EXPECT_EQ(accumulator->CreatePolygon(2, created.Slot()), -1);
    EXPECT_EQ(created.Get(), accumulator->GetPolygon(1));
}

TEST(CioGeometryAccumulator, OpenPolygonClosesWithThreeCorners)
{
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    EXPECT_FALSE(accumulator->AddCorner(0, 0, 0));
    EXPECT_FALSE(accumulator->EndPolygon());
    EXPECT_EQ(accumulator->BeginPolygon(0), 0);
    EXPECT_TRUE(accumulator->AddCorner(1, 2, 3));
    EXPECT_TRUE(accumulator->AddCorner(4, 5, 6));
    // Ending with two corners fails but does not discard the polygon. It stays open, so a new one
    // cannot begin, and a third corner can still be added to finish it.
    EXPECT_FALSE(accumulator->EndPolygon());
    EXPECT_EQ(accumulator->BeginPolygon(0), -1);
    EXPECT_TRUE(accumulator->AddCorner(7, 8, 9));
    EXPECT_TRUE(accumulator->EndPolygon());
    EXPECT_EQ(accumulator->GetPolygonCount(), 1);
    EXPECT_EQ(cioAccumulatorCorners(accumulator, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(accumulator->GetPolygon(0)->GetMaterial(), 0);
}

TEST(CioGeometryAccumulator, TriangulateFansInPlace)
{
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    accumulator->AddSharedIndexQuad(0, 1, 2, 3, 0);
    accumulator->AddSharedIndexTriangle(7, 8, 9, 0);
    accumulator->BeginPolygon(0);
    for (int corner : {10, 11, 12, 13, 14})
        accumulator->AddCorner(corner, corner, corner);
    accumulator->EndPolygon();
    // A polygon of n corners becomes n - 2 triangles that share its first corner. The quad gives
    // 2, the triangle stays 1 and the five-corner polygon gives 3, together 6. The pieces take the
    // place of their polygon, so the overall order is kept.
    EXPECT_TRUE(accumulator->Triangulate());
    const std::vector<std::vector<int>> expected = {{0, 1, 2}, {0, 2, 3}, {7, 8, 9}, {10, 11, 12}, {10, 12, 13}, {10, 13, 14}};
    // This has to stop the test on a mismatch, because the loop below uses the same index for
    // expected.
    ASSERT_EQ(accumulator->GetPolygonCount(), int(expected.size()));
    for (int i = 0; i < accumulator->GetPolygonCount(); ++i) {
        std::vector<int> positions;
        // The first of each three ints is the position. Shared-index polygons use one number for
        // all three, so checking positions is enough here.
        const std::vector<int> corners = cioAccumulatorCorners(accumulator, i);
        for (size_t c = 0; c < corners.size(); c += 3)
            positions.push_back(corners[c]);
        EXPECT_EQ(positions, expected[i]) << "polygon " << i;
    }

    // A two-corner polygon and a quad sum to no new triangles: nothing changes.
    CioSmartPtr<ICioGeometryAccumulator> balanced = cioNewAccumulator();
    CioSmartPtr<ICioPolygon> line;
    // Made with CreatePolygon because the begin and end pair will not close a polygon of two
    // corners.
    balanced->CreatePolygon(0, line.Slot());
    line->AddCorner(0, 0, 0);
    line->AddCorner(1, 1, 1);
    balanced->AddSharedIndexQuad(0, 1, 2, 3, 0);
    // The line counts for 2 - 2 = 0 triangles and the quad for 2, a total equal to the two
    // polygons already there. The call reports success but leaves the quad whole, so success is no
    // promise that every polygon has three corners.
    EXPECT_TRUE(balanced->Triangulate());
    EXPECT_EQ(balanced->GetPolygonCount(), 2);
    EXPECT_EQ(balanced->GetPolygon(1)->GetCornerCount(), 4);
}

TEST(CioGeometryAccumulator, WriteToMakesOneSetPerUsedMaterial)
{
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    accumulator->AddPosition(0, 0, 0);
    accumulator->AddNormal(0, 0, 1);
    accumulator->AddUV(0.5f, 0.5f);
    for (const char* name : {"A", "B", "C"})
        accumulator->FindOrAddMaterial(name);
    accumulator->AddFacetGroup("head");
    accumulator->AddFacetGroup("hand");
    // The last argument is the material: polygons 0 and 2 use C, polygon 1 uses A, and B stays
    // unused. Polygon 3 takes the index 3, which equals the count: adding it is allowed, but it
    // belongs to no set.
    accumulator->AddSharedIndexTriangle(0, 1, 2, 2);
    accumulator->AddSharedIndexQuad(3, 4, 5, 6, 0);
    accumulator->AddSharedIndexTriangle(7, 8, 9, 2);
    accumulator->AddSharedIndexTriangle(0, 0, 0, 3); // names no material when written
    // The group comes first and the polygon second: "hand" gets polygon 2 and "head" gets polygon
    // 1, the quad.
    accumulator->AddPolygonToFacetGroup(1, 2);
    accumulator->AddPolygonToFacetGroup(0, 1);

    CioRecordingGeometry geometry;
    ASSERT_TRUE(accumulator->WriteTo(&geometry));
    // Sets come in material order, not polygon order, so A is first although C was used first.
    // Both facet groups are declared in every set, even where no polygon uses them. Group members
    // are numbered within their set: polygon 2 is the second face of C, hence "1 1". SetPolygons
    // reports polygons and corners, so C has 2 triangles with 6 corners. Polygons are handed over
    // after all sets have been made.
    const CioCallLog expected = {
        "SetData positions 1",
        "SetData normals 1",
        "SetData uvs 1",
        "CreatePolygons",
        "SetMaterial A",
        "AddFacetGroup head",
        "AddFacetGroup hand",
        "CreatePolygons",
        "SetMaterial C",
        "AddFacetGroup head",
        "AddFacetGroup hand",
        "AddPolygonsToFacetGroup 0 0",
        "AddPolygonsToFacetGroup 1 1",
        "SetPolygons 1 4",
        "SetPolygons 2 6",
    };
    EXPECT_EQ(geometry.log, expected);
    ASSERT_EQ(geometry.sets.size(), 2u);
    EXPECT_EQ(geometry.sets[1]->faces, (std::vector<std::vector<int>>{{0, 0, 0, 1, 1, 1, 2, 2, 2}, {7, 7, 7, 8, 8, 8, 9, 9, 9}}));
    // Writing also changes the accumulator: the unused B is gone, so C moves from index 2 to 1.
    // Material indices taken before a write must not be used after it.
    EXPECT_EQ(cioMaterialNames(accumulator), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(accumulator->WriteTo(nullptr));
}

TEST(CioGeometryAccumulator, WriteToWithoutPolygonsOrSetsKeepsTheRightMaterials)
{
    CioSmartPtr<ICioGeometryAccumulator> empty = cioNewAccumulator();
    empty->FindOrAddMaterial("A");
    empty->AddPosition(1, 2, 3);
    CioRecordingGeometry geometry;
    EXPECT_TRUE(empty->WriteTo(&geometry));
    // Values are written even when there are no polygons, and the empty normals and UVs are still
    // sent with a count of 0.
    EXPECT_EQ(geometry.log, (CioCallLog{"SetData positions 1", "SetData normals 0", "SetData uvs 0"}));
    EXPECT_EQ(geometry.positions.recorded, (std::vector<float>{1, 2, 3}));
    // No polygon uses A, so a successful write drops it and leaves no materials at all.
    EXPECT_EQ(empty->GetMaterialCount(), 0);

    // A refused set ends the writing and leaves the material list whole.
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    accumulator->FindOrAddMaterial("A");
    accumulator->FindOrAddMaterial("B");
    accumulator->AddSharedIndexTriangle(0, 1, 2, 0);
    accumulator->AddSharedIndexTriangle(0, 1, 2, 1);
    // This recorder accepts one set and refuses the second, so the write fails halfway. Materials
    // may be trimmed only once everything has succeeded, otherwise the failed call would have
    // altered the accumulator.
    CioRecordingGeometry refusing(1);
    EXPECT_FALSE(accumulator->WriteTo(&refusing));
    EXPECT_EQ(refusing.sets.size(), 1u);
    EXPECT_EQ(cioMaterialNames(accumulator), (std::vector<std::string>{"A", "B"}));
}

TEST(CioGeometryAccumulator, AppendOffsetsIndicesAndMapsNames)
{
    CioSmartPtr<ICioGeometryAccumulator> target = cioNewAccumulator();
    for (int i = 0; i < 10; ++i)
        target->AddPosition(float(i), 0, 0);
    target->AddNormal(0, 0, 1);
    target->FindOrAddMaterial("skin");
    target->AddFacetGroup("head");

    CioSmartPtr<ICioGeometryAccumulator> other = cioNewAccumulator();
    other->AddPosition(1, 1, 1);
    other->AddPosition(2, 2, 2);
    other->AddUV(0, 1);
    other->FindOrAddMaterial("cloth");
    other->FindOrAddMaterial("skin");
    other->AddFacetGroup("head");
    // Three corners of position, normal and UV, followed by material 1, which is "skin" here. A -1
    // marks an index that is missing.
    other->AddTriangle(0, 0, -1, 1, 0, 0, 1, -1, 0, 1);
    other->AddSharedIndexTriangle(1, 1, 1, 0);
    other->AddSharedIndexTriangle(1, 1, 1, 2); // names no material of the other: left out
    other->AddPolygonToFacetGroup(0, 0);
    // Adding through the polygon view does not check the group against the list, so an unknown
    // index can get in; Append has to filter it out.
    other->GetPolygon(1)->AddFacetGroup(5); // outside the other's groups: left out

    ASSERT_TRUE(target->Append(other));
    EXPECT_FALSE(target->Append(nullptr));
    EXPECT_EQ(target->GetPositionCount(), 12);
    EXPECT_EQ(target->GetUVCount(), 1);
    // Materials are matched by name: "skin" is found at 0 and "cloth" is added at 1, so the
    // other's indices 0 and 1 change places. Facet groups are not matched, and "head" is therefore
    // listed twice.
    EXPECT_EQ(cioMaterialNames(target), (std::vector<std::string>{"skin", "cloth"}));
    ASSERT_EQ(target->GetFacetGroupCount(), 2);
    EXPECT_STREQ(target->GetFacetGroupName(1), "head");
    ASSERT_EQ(target->GetPolygonCount(), 2);
    // Offsets: 10 positions, 1 normal, 0 UVs; a missing index stays missing.
    EXPECT_EQ(cioAccumulatorCorners(target, 0), (std::vector<int>{10, 1, -1, 11, 1, 0, 11, -1, 0}));
    EXPECT_EQ(target->GetPolygon(0)->GetMaterial(), 0);
    EXPECT_EQ(target->GetPolygon(1)->GetMaterial(), 1);
    const int* groups = nullptr;
    ASSERT_EQ(target->GetPolygonFacetGroups(0, &groups), 1);
    // The other's group 0 is shifted by the one group the target already had.
    EXPECT_EQ(groups[0], 1);
    EXPECT_EQ(target->GetPolygonFacetGroups(1, &groups), 0);
    // Polygon 2 does not exist; the answer is a count of 0 and a null list, so the pointer from
    // the earlier call is not left behind.
    EXPECT_EQ(target->GetPolygonFacetGroups(2, &groups), 0);
    EXPECT_EQ(groups, nullptr);
}

TEST(CioGeometryAccumulator, AppendToItselfCopiesTheOriginalOnce)
{
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    for (int i = 0; i < 3000; ++i) // enough to make the lists grow while copying
        accumulator->AddPosition(float(i), 0, 0);
    accumulator->AddUV(0.25f, 0.75f);
    accumulator->FindOrAddMaterial("skin");
    accumulator->AddFacetGroup("head");
    // The corners have no normals, and the last one uses the final position, 2999, so a wrong
    // offset would show at either end of the list.
    accumulator->AddTriangle(0, -1, 0, 1, -1, 0, 2999, -1, 0, 0);
    accumulator->AddPolygonToFacetGroup(0, 0);

    // Source and target are the same object, so the lengths have to be fixed before copying, or
    // the loop would chase its own additions. Growing may also move the storage, so pointers into
    // the old lists cannot be kept while appending.
    ASSERT_TRUE(accumulator->Append(accumulator));
    EXPECT_EQ(accumulator->GetPositionCount(), 6000);
    EXPECT_EQ(accumulator->GetPositions()[3 * 5999], 2999.0f);
    EXPECT_EQ(accumulator->GetUVCount(), 2);
    EXPECT_EQ(accumulator->GetMaterialCount(), 1);
    EXPECT_EQ(accumulator->GetFacetGroupCount(), 2);
    ASSERT_EQ(accumulator->GetPolygonCount(), 2);
    // The offsets are the sizes before the call: 3000 positions and 1 UV. Corner 2999 becomes
    // 5999, UV 0 becomes 1, and the missing normals stay -1 without being shifted.
    EXPECT_EQ(cioAccumulatorCorners(accumulator, 1), (std::vector<int>{3000, -1, 1, 3001, -1, 1, 5999, -1, 1}));
    EXPECT_EQ(accumulator->GetPolygon(1)->GetFacetGroup(0), 1);
}

TEST(CioGeometryAccumulator, CornersGrownOutOfOrderStayWithTheirPolygons)
{
    CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
    accumulator->FindOrAddMaterial("skin");
    accumulator->BeginPolygon(0);
    accumulator->AddCorner(1, 1, 1);
    CioSmartPtr<ICioPolygon> created;
    // A second polygon starts while polygon 0 has just one corner. The corners then arrive in the
    // order 1, 5, 6, 7, 2, 3, so no polygon may assume that its corners were added in one run.
    accumulator->CreatePolygon(0, created.Slot());
    for (int corner : {5, 6, 7})
        created->AddCorner(corner, corner, corner);
    for (int corner : {2, 3}) // the open polygon grows after the later one
        accumulator->AddCorner(corner, corner, corner);
    accumulator->EndPolygon();
    accumulator->AddSharedIndexTriangle(8, 9, 10, 0);
    // Replaces the 5 by a 4 through the view; it must reach polygon 1 although polygon 0 has grown
    // since.
    created->SetCorner(0, 4, 4, 4);

    EXPECT_EQ(cioAccumulatorCorners(accumulator, 0), (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(cioAccumulatorCorners(accumulator, 1), (std::vector<int>{4, 4, 4, 6, 6, 6, 7, 7, 7}));
    int* corners = nullptr;
    // Returns all corners as one list in polygon order, 3 + 3 + 3 corners or 27 ints, whatever
    // order they were added in.
    ASSERT_EQ(accumulator->GetCorners(&corners), 9);
    std::vector<int> positions;
    for (int c = 0; c < 9; ++c)
        positions.push_back(corners[3 * c]);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10})) << "polygons in order";
    // The list is the accumulator's own storage, not a copy. Int 3 is the position of the second
    // corner of polygon 0, and the polygon's view sees the change at once.
    corners[3] = 0; // changed in place
    EXPECT_EQ(cioAccumulatorCorners(accumulator, 0)[3], 0);

    CioRecordingGeometry geometry;
    ASSERT_TRUE(accumulator->WriteTo(&geometry));
    ASSERT_EQ(geometry.sets.size(), 1u);
    EXPECT_EQ(geometry.sets[0]->faces[1], cioAccumulatorCorners(accumulator, 1));
}

TEST(CioGeometryAccumulator, PolygonViewsStayWithTheirPolygonsAndOutliveTheAccumulator)
{
    CioSmartPtr<ICioPolygon> kept;
    {
        CioSmartPtr<ICioGeometryAccumulator> accumulator = cioNewAccumulator();
        accumulator->FindOrAddMaterial("skin");
        accumulator->AddFacetGroup("head");
        accumulator->AddSharedIndexQuad(0, 1, 2, 3, 0);
        accumulator->AddSharedIndexTriangle(4, 5, 6, 0);
        accumulator->AddPolygonToFacetGroup(0, 0);
        // A view belongs to its polygon and not to the index: asking again gives the same object,
        // and an index out of range gives null.
        ICioPolygon* triangle = accumulator->GetPolygon(1);
        EXPECT_EQ(accumulator->GetPolygon(1), triangle);
        EXPECT_EQ(accumulator->GetPolygon(2), nullptr);
        EXPECT_EQ(accumulator->GetPolygon(-1), nullptr);

        ASSERT_TRUE(accumulator->Triangulate());
        ASSERT_EQ(accumulator->GetPolygonCount(), 3);
        EXPECT_EQ(accumulator->GetPolygon(2), triangle) << "the triangle moved behind the quad's second half";
        EXPECT_EQ(cioAccumulatorCorners(accumulator, 2), (std::vector<int>{4, 4, 4, 5, 5, 5, 6, 6, 6}));
        // Both halves of the quad take over its facet group, so splitting loses no membership.
        for (int polygon : {0, 1}) {
            const int* groups = nullptr;
            ASSERT_EQ(accumulator->GetPolygonFacetGroups(polygon, &groups), 1) << polygon;
            EXPECT_EQ(groups[0], 0);
        }
        // The halves may share one stored list, so adding to polygon 1 must first give it a list
        // of its own. Otherwise polygon 0 would gain group 3 as well.
        accumulator->GetPolygon(1)->AddFacetGroup(3);
        EXPECT_EQ(accumulator->GetPolygon(0)->GetFacetGroupCount(), 1) << "a shared group list grows for one polygon";
        // Holds a reference beyond the block, where the accumulator's smart pointer ends. Reading
        // corners through this view must still work afterwards.
        kept = triangle;
    }
    EXPECT_EQ(kept->GetCornerCount(), 3);
    int position = -1;
    // Outputs that are not wanted may be null; here just the position of the last corner is asked
    // for.
    EXPECT_EQ(kept->GetCorner(2, &position, nullptr, nullptr), CIO_OK);
    EXPECT_EQ(position, 6);
}

TEST(CioGeometryAccumulator, PolygonRangesJoinAFacetGroupAndKeepItThroughAppend)
{
    CioSmartPtr<ICioGeometryAccumulator> piece = cioNewAccumulator();
    piece->FindOrAddMaterial("skin");
    const int hand = piece->AddFacetGroup("hand");
    const int arm = piece->AddFacetGroup("arm");
    for (int i = 0; i < 4; ++i)
        piece->AddSharedIndexTriangle(i, i + 1, i + 2, 0);
    // Polygon 3 joins "arm" before the range call adds "hand". Groups are listed in the order of
    // joining, so it ends up as arm, hand, while polygon 1 becomes hand, arm.
    piece->AddPolygonToFacetGroup(arm, 3);
    struct Case {
        int group, first, count;
        bool added;
    };
    // A range must lie within the four polygons. An empty one starting at 4, just past the end, is
    // accepted, but 3 + 2 reaches 5 and is refused, as are a negative start or count and group 2,
    // which does not exist. A refused range must add nothing, not even the part that would fit;
    // the expected lists below show that polygon 3 gets "hand" once.
    const Case cases[] = {{hand, 0, 4, true},   {hand, 4, 0, true},   {hand, 3, 2, false},
                          {hand, -1, 1, false}, {hand, 0, -1, false}, {2, 0, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(piece->AddPolygonsToFacetGroup(c.group, c.first, c.count), c.added)
            << c.group << " " << c.first << " " << c.count;
    // The range call may let its polygons share one group list, so this must extend polygon 1
    // alone and leave 0 and 2 with just "hand".
    piece->AddPolygonToFacetGroup(arm, 1); // one polygon of the range grows alone
    const std::vector<std::vector<int>> expected = {{hand}, {hand, arm}, {hand}, {arm, hand}};
    auto groupsOf = [](ICioGeometryAccumulator* accumulator, int polygon) {
        const int* groups = nullptr;
        const int count = accumulator->GetPolygonFacetGroups(polygon, &groups);
        // With no groups the list is null and the count 0, and that empty range is valid for the
        // vector.
        return std::vector<int>(groups, groups + count);
    };
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(groupsOf(piece, p), expected[size_t(p)]) << p;

    CioSmartPtr<ICioGeometryAccumulator> figure = cioNewAccumulator();
    figure->AddFacetGroup("head");
    ASSERT_TRUE(figure->Append(piece));
    for (int p = 0; p < 4; ++p) {
        // The figure already has "head" at 0, so every appended group index moves up by one:
        // polygon 3 goes from 1, 0 to 2, 1, and the order of joining is kept.
        std::vector<int> moved = expected[size_t(p)];
        for (int& group : moved)
            ++group;
        EXPECT_EQ(groupsOf(figure, p), moved) << p;
    }
}
