/*
 * Keeps polygons as rows that point, by first index and count, into shared tables of corner values
 * and facet groups. Changes happen at a table's end where they can and otherwise leave gaps, and
 * m_inOrder records whether the corner runs still follow each other in polygon order. CornerTable
 * and Triangulate rebuild the corner table in that order. Rows may share a run of groups, but each
 * corner belongs to one row.
 */
#include "tpolygontable.h"

#include <climits>
#include <numeric>

namespace {

constexpr int kQuadValues = 12;

// A missing index (negative) stays missing when the values move.
int tableOffsetIndex(int index, int offset)
{
    return index < 0 ? index : index + offset;
}

// `count` triples from `first` on, none without a first.
void tableAddCorners(std::vector<int>& corners, const int* first, int count)
{
    if (first && count > 0)
        corners.insert(corners.end(), first, first + 3 * std::size_t(count));
}

} // namespace

bool TPolygonTable::Reserve(int polygons)
{
    // The limit is 178956970 polygons, so that 12 values for each still count in an int.
    if (polygons > INT_MAX / kQuadValues)
        return false;
    if (polygons > 0) {
        m_rows.reserve(std::size_t(polygons));
        m_corners.reserve(kQuadValues * std::size_t(polygons));
    }
    return true;
}

int TPolygonTable::Add(int material, int cornerCount, const int* corners)
{
    Row row;
    row.material = material;
    // The run starts at the table's end even without corners, so that AddCorner can grow the
    // newest polygon in place.
    row.firstCorner = int(m_corners.size() / 3);
    row.firstGroup = int(m_groups.size());
    if (corners && cornerCount > 0) {
        tableAddCorners(m_corners, corners, cornerCount);
        row.cornerCount = cornerCount;
    }
    m_rows.push_back(row);
    return Count() - 1;
}

bool TPolygonTable::isLastCornerRun(const Row& row) const
{
    return 3 * std::size_t(row.firstCorner + row.cornerCount) == m_corners.size();
}

void TPolygonTable::moveCornersToEnd(Row& row)
{
    const std::size_t from = 3 * std::size_t(row.firstCorner);
    const std::size_t count = 3 * std::size_t(row.cornerCount);
    row.firstCorner = int(m_corners.size() / 3);
    // Read by position, since push_back may reallocate the table and would leave a pointer to the
    // old run dangling.
    for (std::size_t i = 0; i < count; ++i) {
        const int index = m_corners[from + i];
        m_corners.push_back(index);
    }
    m_inOrder = false;
}

void TPolygonTable::AddCorner(int polygon, int position, int normal, int uv)
{
    Row& row = m_rows[std::size_t(polygon)];
    // A later polygon without corners may start where this run ends. With three corners in polygon
    // 0 and none in polygon 1, growing polygon 0 in place takes corner 3, where polygon 1's start
    // still points.
    if (polygon + 1 != Count())
        m_inOrder = false;
    if (!isLastCornerRun(row))
        moveCornersToEnd(row);
    m_corners.insert(m_corners.end(), {position, normal, uv});
    ++row.cornerCount;
}

void TPolygonTable::RemoveLastCorner(int polygon)
{
    Row& row = m_rows[std::size_t(polygon)];
    if (row.cornerCount == 0)
        return;
    // Only a run at the end gives its room back; elsewhere the dropped triple becomes a gap.
    if (isLastCornerRun(row))
        m_corners.resize(m_corners.size() - 3);
    else
        m_inOrder = false;
    --row.cornerCount;
}

void TPolygonTable::Clear(int polygon)
{
    Row& row = m_rows[std::size_t(polygon)];
    if (isLastCornerRun(row))
        m_corners.resize(3 * std::size_t(row.firstCorner));
    else
        m_inOrder = false;
    row.cornerCount = 0;
    row.material = -1;
    // The groups themselves stay in the side table, as other rows may share the run.
    row.groupCount = 0;
}

const int* TPolygonTable::Corners(int polygon) const
{
    const Row& row = m_rows[std::size_t(polygon)];
    return row.cornerCount > 0 ? m_corners.data() + 3 * std::size_t(row.firstCorner) : nullptr;
}

// Suppose three rows share the run 5 at the end of the table. Adding 7 to the first lengthens it
// in place, and the others still read only the 5 by their own count. Adding 9 to the second then
// copies its 5 behind the 7, giving 5, 7, 5, 9.
void TPolygonTable::AddFacetGroup(int polygon, int group)
{
    Row& row = m_rows[std::size_t(polygon)];
    const std::size_t first = std::size_t(row.firstGroup);
    for (std::size_t i = first; i < first + std::size_t(row.groupCount); ++i) {
        if (m_groups[i] == group)
            return;
    }
    // Runs are only ever lengthened at the end, so rows may share one.
    if (first + std::size_t(row.groupCount) != m_groups.size()) {
        row.firstGroup = int(m_groups.size());
        for (std::size_t i = first; i < first + std::size_t(row.groupCount); ++i) {
            const int copied = m_groups[i];
            m_groups.push_back(copied);
        }
    }
    m_groups.push_back(group);
    ++row.groupCount;
}

void TPolygonTable::AddRangeToFacetGroup(int group, int first, int count)
{
    int sharedRun = -1;
    for (int p = first; p < first + count; ++p) {
        Row& row = m_rows[std::size_t(p)];
        if (row.groupCount > 0) {
            AddFacetGroup(p, group);
            continue;
        }
        // The shared entry is made at the first polygon without groups, so a range where each one
        // has groups needs none.
        if (sharedRun < 0) {
            sharedRun = int(m_groups.size());
            m_groups.push_back(group);
        }
        row.firstGroup = sharedRun;
        row.groupCount = 1;
    }
}

const int* TPolygonTable::FacetGroups(int polygon) const
{
    const Row& row = m_rows[std::size_t(polygon)];
    return row.groupCount > 0 ? m_groups.data() + row.firstGroup : nullptr;
}

int* TPolygonTable::CornerTable(int* cornerTotal)
{
    if (!m_inOrder) {
        std::vector<int> corners;
        corners.reserve(m_corners.size());
        for (int p = 0; p < Count(); ++p) {
            Row& row = m_rows[std::size_t(p)];
            const int firstCorner = int(corners.size() / 3);
            // Copied before the row's start changes, because Corners still finds the old run
            // through it; m_corners is swapped only after the last row.
            tableAddCorners(corners, Corners(p), row.cornerCount);
            row.firstCorner = firstCorner;
        }
        m_corners.swap(corners);
        m_inOrder = true;
    }
    *cornerTotal = int(m_corners.size() / 3);
    return m_corners.empty() ? nullptr : m_corners.data();
}

void TPolygonTable::Append(const TPolygonTable& other, const std::vector<int>& materialMap, const std::vector<int>& groupMap,
                           const int offsets[3])
{
    // Sizes first, so that appending this table to itself copies its original
    // content once.
    const std::size_t count = other.m_rows.size();
    const std::size_t cornerValues = other.m_corners.size();
    const std::size_t cornerBase = m_corners.size();
    // The other's corner table whole, each index moved: the rows below point into the copy.
    m_corners.resize(cornerBase + cornerValues);
    // Taken after the resize, which may move the table: when other is this table, both pointers
    // lead into the same one.
    const int* from = other.m_corners.data();
    int* to = m_corners.data() + cornerBase;
    for (std::size_t i = 0; i < cornerValues; i += 3) {
        for (std::size_t k = 0; k < 3; ++k)
            to[i + k] = tableOffsetIndex(from[i + k], offsets[k]);
    }
    m_inOrder = m_inOrder && other.m_inOrder;

    m_rows.reserve(m_rows.size() + count);
    // Only the last polygon copied is compared, so sharing is kept between neighbours. These
    // initial rows cannot match, since a match needs at least one group.
    Row lastSource;
    Row lastCopy;
    for (std::size_t p = 0; p < count; ++p) {
        const Row source = other.m_rows[p];
        if (source.material < 0 || source.material >= int(materialMap.size())) {
            m_inOrder = false; // its corners stay behind as a gap
            continue;
        }
        Row copy = source;
        copy.material = materialMap[std::size_t(source.material)];
        // With 8 corners already here, a run starting at corner 4 in the other table starts at 12.
        copy.firstCorner = source.firstCorner + int(cornerBase / 3);
        // Rows sharing a run of groups (one bone's polygons) share its copy.
        if (source.groupCount > 0 && source.firstGroup == lastSource.firstGroup && source.groupCount == lastSource.groupCount) {
            copy.firstGroup = lastCopy.firstGroup;
            copy.groupCount = lastCopy.groupCount;
        } else {
            copy.firstGroup = int(m_groups.size());
            copy.groupCount = 0;
            for (int g = source.firstGroup; g < source.firstGroup + source.groupCount; ++g) {
                const int group = other.m_groups[std::size_t(g)];
                if (group >= 0 && group < int(groupMap.size())) {
                    m_groups.push_back(groupMap[std::size_t(group)]);
                    ++copy.groupCount;
                }
            }
        }
        lastSource = source;
        lastCopy = copy;
        m_rows.push_back(copy);
    }
}

std::vector<int> TPolygonTable::Triangulate()
{
    std::vector<int> newIndex(m_rows.size());
    std::iota(newIndex.begin(), newIndex.end(), 0);
    // Polygons of fewer than three corners count against the new triangles.
    long long newTriangles = 0;
    std::size_t cornerTotal = 0;
    for (const Row& row : m_rows) {
        // A pentagon adds 2, a quad 1, a triangle 0, and a polygon of two corners takes 1 away.
        // One quad and one such polygon therefore sum to 0, and the quad is left uncut.
        newTriangles += row.cornerCount - 3;
        cornerTotal += std::size_t(row.cornerCount > 3 ? 3 * (row.cornerCount - 2) : row.cornerCount);
    }
    if (newTriangles < 1)
        return newIndex;
    std::vector<Row> rows;
    rows.reserve(m_rows.size() + std::size_t(newTriangles));
    std::vector<int> corners;
    corners.reserve(3 * cornerTotal);
    for (std::size_t p = 0; p < m_rows.size(); ++p) {
        Row piece = m_rows[p];
        const int* first = Corners(int(p));
        // For a triangle, a pentagon and a triangle the answer is 0, 1, 4.
        newIndex[p] = int(rows.size());
        if (piece.cornerCount <= 3) {
            piece.firstCorner = int(corners.size() / 3);
            tableAddCorners(corners, first, piece.cornerCount);
            rows.push_back(piece);
            continue;
        }
        const int cornerCount = piece.cornerCount;
        // The pieces keep the row's group run and so share it. Corners 0 to 4 become (0, 1, 2),
        // (0, 2, 3) and (0, 3, 4).
        piece.cornerCount = 3;
        for (int t = 1; t + 1 < cornerCount; ++t) {
            piece.firstCorner = int(corners.size() / 3);
            tableAddCorners(corners, first, 1);
            tableAddCorners(corners, first + 3 * t, 2);
            rows.push_back(piece);
        }
    }
    m_rows.swap(rows);
    m_corners.swap(corners);
    m_inOrder = true;
    return newIndex;
}
