#pragma once

#include <cstddef>
#include <vector>

// The polygons of one mesh in flat tables, with no object per polygon: every
// corner's position, normal and UV index in one corner table, and per polygon
// its run of corners, its material and its run of facet groups in a side
// table. A run grows at its table's end; one that cannot grow in place moves
// there, leaving a gap that CornerTable closes. Polygon indices given to the
// table must name one of its polygons.
class TPolygonTable {
public:
    int Count() const { return int(m_rows.size()); }
    // Room for `polygons` polygons in all, most of them quads; false for more
    // corners than an int counts.
    bool Reserve(int polygons);
    // A polygon of `cornerCount` (position, normal, uv) triples and no facet
    // group; its index.
    int Add(int material, int cornerCount = 0, const int* corners = nullptr);
    void AddCorner(int polygon, int position, int normal, int uv);
    void RemoveLastCorner(int polygon);
    // No corners, material or facet groups.
    void Clear(int polygon);

    int Material(int polygon) const { return m_rows[std::size_t(polygon)].material; }
    void SetMaterial(int polygon, int material) { m_rows[std::size_t(polygon)].material = material; }
    int CornerCount(int polygon) const { return m_rows[std::size_t(polygon)].cornerCount; }
    // The polygon's triples; null without corners. They stay until a polygon changes.
    const int* Corners(int polygon) const;
    int* Corners(int polygon) { return const_cast<int*>(static_cast<const TPolygonTable*>(this)->Corners(polygon)); }
    // A group the polygon has is not added again.
    void AddFacetGroup(int polygon, int group);
    // Adds polygons first .. first + count - 1 to the group; those without
    // groups share one run.
    void AddRangeToFacetGroup(int group, int first, int count);
    int FacetGroupCount(int polygon) const { return m_rows[std::size_t(polygon)].groupCount; }
    // Null without facet groups.
    const int* FacetGroups(int polygon) const;

    // Every polygon's triples, polygons in order, to read and change; their
    // number in *cornerTotal.
    int* CornerTable(int* cornerTotal);
    // Appends the polygons of `other` (which may be this table) whose
    // material materialMap maps, with that material, each index of their
    // corners moved by its offset (a missing index, negative, stays missing)
    // and each facet group groupMap maps.
    void Append(const TPolygonTable& other, const std::vector<int>& materialMap, const std::vector<int>& groupMap,
                const int offsets[3]);
    // Cuts every polygon of more than three corners into a fan of triangles
    // around its first corner, the triangles in its place, each with its
    // material and groups; nothing changes when the new triangles, one fewer
    // for each polygon of fewer than three corners, number none. Answers each
    // old polygon's new index (its first triangle's).
    std::vector<int> Triangulate();

private:
    struct Row {
        int firstCorner = 0;
        int cornerCount = 0;
        int material = -1;
        int firstGroup = 0;
        int groupCount = 0;
    };
    bool isLastCornerRun(const Row& row) const;
    // Copies a run that cannot grow in place to the end of its table.
    void moveCornersToEnd(Row& row);

    std::vector<Row> m_rows;
    std::vector<int> m_corners;
    std::vector<int> m_groups;
    // The runs of corners follow each other in polygon order, with no gap.
    bool m_inOrder = true;
};
