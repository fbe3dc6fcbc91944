// The flat polygon table: runs that move, gaps that close, merging and the fan split.
#include "tpolygontable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every polygon's positions (the first index of each corner) in table order.
std::vector<std::vector<int>> tablePositions(TPolygonTable& table)
{
    std::vector<std::vector<int>> polygons;
    for (int p = 0; p < table.Count(); ++p) {
        std::vector<int> positions;
        // Null for a polygon without corners; its corner count is 0 then, so the pointer is not
        // read.
        const int* corners = table.Corners(p);
        for (int c = 0; c < table.CornerCount(p); ++c)
            positions.push_back(corners[3 * c]);
        polygons.push_back(positions);
    }
    return polygons;
}

// The positions of the whole corner table, which closes its gaps first.
std::vector<int> cornerTablePositions(TPolygonTable& table)
{
    // Receives the number of corners, not of ints; each corner takes three ints, hence the step of
    // 3 below.
    int total = 0;
    const int* corners = table.CornerTable(&total);
    std::vector<int> positions;
    for (int c = 0; c < total; ++c)
        positions.push_back(corners[3 * c]);
    return positions;
}

// Adds a triangle whose corners run first, first + 1, first + 2, with all three indices alike.
// Starting at 0, 10 and 20 shows at once which polygon a corner came from after runs have moved.
int tableAddTriangle(TPolygonTable& table, int first, int material = 0)
{
    const int corners[] = {first, first, first, first + 1, first + 1, first + 1, first + 2, first + 2, first + 2};
    return table.Add(material, 3, corners);
}

} // namespace

TEST(CioPolygonTable, ChangesBehindTheEndLeaveGapsTheCornerTableCloses)
{
    TPolygonTable table;
    tableAddTriangle(table, 0);
    tableAddTriangle(table, 10);
    tableAddTriangle(table, 20);
    table.AddCorner(0, 3, 3, 3);  // moves the first run to the end
    table.RemoveLastCorner(1);    // a gap inside
    table.Clear(2);               // the last run: the table shrinks
    table.AddCorner(2, 30, 0, 0); // grows in place again
    table.RemoveLastCorner(2);
    table.RemoveLastCorner(2); // nothing left to remove
    // An emptied polygon keeps its place in the table: its corners are null, but it still counts,
    // so the numbers of the other polygons stay valid.
    EXPECT_EQ(table.Corners(2), nullptr);
    // Clear dropped the material, and adding a corner afterwards did not bring it back.
    EXPECT_EQ(table.Material(2), -1);
    const std::vector<std::vector<int>> expected = {{0, 1, 2, 3}, {10, 11}, {}};
    EXPECT_EQ(tablePositions(table), expected);
    // The corners come out in polygon order, 0 1 2 3 before 10 11, although the first run had
    // moved behind the others.
    EXPECT_EQ(cornerTablePositions(table), (std::vector<int>{0, 1, 2, 3, 10, 11}));
    EXPECT_EQ(tablePositions(table), expected) << "closing the gaps keeps every polygon's corners";
    // Growing a polygon must still work on the runs as the closing of the gaps left them.
    table.AddCorner(1, 12, 0, 0);
    EXPECT_EQ(cornerTablePositions(table), (std::vector<int>{0, 1, 2, 3, 10, 11, 12}));
}

TEST(CioPolygonTable, AppendingItselfWithGapsAndUnmappedMaterialsCopiesWhatIsMapped)
{
    TPolygonTable table;
    tableAddTriangle(table, 0, 0);
    tableAddTriangle(table, 10, 1); // its material is not mapped
    tableAddTriangle(table, 20, 0);
    table.AddFacetGroup(0, 4);
    table.AddFacetGroup(0, 9); // not mapped
    // Brings a missing normal into the source and makes the first run move, so the table has a gap
    // when it is appended.
    table.AddCorner(0, 3, -1, 7);
    // One offset each for positions, normals and uvs.
    const int offsets[3] = {100, 0, 1000};
    // Both maps are indexed by the old number. Material 0 becomes 5, while 1 lies past the end of
    // its map and its polygon is left out. Group 4 becomes 2 and group 9 is dropped. The source
    // grows while it is read, so only the three polygons present at the start may be copied: 3 + 2
    // = 5.
    table.Append(table, {5}, {0, 0, 0, 0, 2}, offsets);
    ASSERT_EQ(table.Count(), 5);
    EXPECT_EQ(table.Material(3), 5);
    const std::vector<std::vector<int>> expected = {
        {0, 1, 2, 3}, {10, 11, 12}, {20, 21, 22}, {100, 101, 102, 103}, {120, 121, 122}};
    EXPECT_EQ(tablePositions(table), expected);
    EXPECT_EQ(table.Corners(3)[3 * 3 + 1], -1) << "a missing index stays missing";
    // Corner 3 starts at entry 9, so its uv is entry 11: 7 + 1000.
    EXPECT_EQ(table.Corners(3)[3 * 3 + 2], 1007);
    ASSERT_EQ(table.FacetGroupCount(3), 1);
    EXPECT_EQ(table.FacetGroups(3)[0], 2);
    // 4 + 3 + 3 corners from before and 4 + 3 appended ones, with no gap counted.
    EXPECT_EQ(cornerTablePositions(table).size(), 17u);
}

TEST(CioPolygonTable, TriangulateFansEveryPolygonAndSharesItsGroups)
{
    TPolygonTable table;
    tableAddTriangle(table, 0);
    const int quad[] = {5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8};
    table.Add(2, 4, quad);
    table.AddFacetGroup(1, 3);
    table.AddCorner(1, 9, 9, 9);
    // One entry for each polygon there was before. Here the values are also the places of their
    // first triangles, as polygon 1 turns into triangles 1 to 3.
    EXPECT_EQ(table.Triangulate(), (std::vector<int>{0, 1}));
    // The fan runs forward from the first corner: 5 to 9 gives (5, 6, 7), (5, 7, 8) and (5, 8, 9),
    // while SplitTriangle on a single polygon takes its triangles from the back.
    const std::vector<std::vector<int>> expected = {{0, 1, 2}, {5, 6, 7}, {5, 7, 8}, {5, 8, 9}};
    EXPECT_EQ(tablePositions(table), expected);
    for (int p : {1, 2, 3}) {
        EXPECT_EQ(table.Material(p), 2);
        ASSERT_EQ(table.FacetGroupCount(p), 1);
        EXPECT_EQ(table.FacetGroups(p)[0], 3);
    }
    // The three triangles start out sharing one run of groups. Each addition has to give its
    // triangle a run of its own, or 6 and 7 would show up in the others as well.
    table.AddFacetGroup(3, 6);
    table.AddFacetGroup(2, 7);
    EXPECT_EQ(table.FacetGroupCount(1), 1) << "a shared run grows for one polygon only";
    EXPECT_EQ(std::vector<int>(table.FacetGroups(2), table.FacetGroups(2) + 2), (std::vector<int>{3, 7}));
    EXPECT_EQ(std::vector<int>(table.FacetGroups(3), table.FacetGroups(3) + 2), (std::vector<int>{3, 6}));
}
