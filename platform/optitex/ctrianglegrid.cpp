/*
 * Files triangles, swept over a step, in a grid of cells for box queries. A build computes the
 * swept boxes, picks a cell size, sorts the triangles by cell and then packs the cell lists into
 * one array. Sorting changes the triangles' indices, so whatever is stored by index, the entries
 * and the normals, must come after it. Queries leave the grid itself alone and keep their state in
 * the caller's `Marks`.
 */
#include "ctrianglegrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The grid holds at most this many cells per triangle (and a floor for small
// bodies): a body spread thinly over a large box is filed coarser.
const size_t kCellsPerTriangle = 8;
// The floor rules up to 512 triangles; 1000 triangles may have 8000 cells.
const size_t kMinCells = 4096;

const float kInfinity = std::numeric_limits<float>::infinity();

// value as the nearest float not above it, or not below it.
float floatBelow(double value)
{
    // The cast rounds to the nearest float, which can lie above the value. For 0.1 it does, so the
    // next float down is returned; otherwise the box could cut off part of its triangle.
    const float near = float(value);
    return double(near) > value ? std::nextafter(near, -kInfinity) : near;
}

float floatAbove(double value)
{
    const float near = float(value);
    return double(near) < value ? std::nextafter(near, kInfinity) : near;
}

// Whether the triangle's box is finite; a broken triangle gets a box that
// meets nothing.
bool sweptBox(const CTriangleGrid::Triangle& tri, CTriangleGrid::Box& box)
{
    for (int axis = 0; axis < 3; ++axis) {
        double lo = tri.corner[0][axis], hi = lo;
        for (int k = 0; k < 3; ++k)
            for (const double p : {double(tri.corner[k][axis]), double(tri.corner[k][axis]) + tri.motion[k][axis]}) {
                // Corners move in a straight line, so their start and end positions bound the
                // whole sweep.
                lo = std::min(lo, p);
                hi = std::max(hi, p);
            }
        box.lo[axis] = floatBelow(lo);
        box.hi[axis] = floatAbove(hi);
    }
    // One sum tests six bounds, as an infinite or NaN bound makes it non-finite.
    const bool finite = std::isfinite(box.lo[0] + box.lo[1] + box.lo[2] + box.hi[0] + box.hi[1] + box.hi[2]);
    if (!finite)
        box = {{kInfinity, kInfinity, kInfinity}, {-kInfinity, -kInfinity, -kInfinity}};
    return finite;
}

} // namespace

bool CTriangleGrid::cellRange(const CVec3& lo, const CVec3& hi, int l[3], int h[3]) const
{
    if (m_dims[0] == 0)
        return false;
    const double los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    const double origin[3] = {m_origin.x, m_origin.y, m_origin.z}, end[3] = {m_end.x, m_end.y, m_end.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Written so that a NaN bound misses the grid.
        if (!(his[axis] >= origin[axis] && los[axis] <= end[axis]))
            return false;
        const double top = double(m_dims[axis] - 1);
        // Clamping happens before the cast, since a far-off bound would not fit an int. With
        // origin 0, cell size 2 and four cells, the range 3 to 9 gives cells 1 to 3: floor(4.5) =
        // 4 is cut to 3.
        l[axis] = int(std::clamp(std::floor((los[axis] - origin[axis]) * m_inverseCellSize), 0.0, top));
        h[axis] = int(std::clamp(std::floor((his[axis] - origin[axis]) * m_inverseCellSize), 0.0, top));
    }
    return true;
}

void CTriangleGrid::nextStamp(Marks& marks) const
{
    // Stamps left by an earlier build are all older than the next one.
    if (marks.m_stamps.size() != m_triangles.size()) {
        marks.m_stamps.assign(m_triangles.size(), 0u);
        marks.m_stamp = 0;
    }
    // Raising the stamp forgets the last query's visits without clearing the array. When the
    // counter wraps to 0, old stamps could match again, so all are cleared and counting restarts
    // at 1.
    if (++marks.m_stamp == 0) {
        std::fill(marks.m_stamps.begin(), marks.m_stamps.end(), 0u);
        marks.m_stamp = 1;
    }
}

void CTriangleGrid::sortByCell()
{
    std::vector<std::pair<size_t, uint32_t>> keys(m_triangles.size());
    for (size_t index = 0; index < m_triangles.size(); ++index) {
        int l[3], h[3];
        const Box& box = m_footprints[index].box;
        // The key is the lowest cell the box touches: in a 10 by 10 by 10 grid, cell (3, 2, 1)
        // gives 123. Triangles that miss the grid sort last, and equal keys keep their order
        // through the index.
        keys[index] = {cellRange(box.Lo(), box.Hi(), l, h)
                           ? (size_t(l[2]) * size_t(m_dims[1]) + size_t(l[1])) * size_t(m_dims[0]) + size_t(l[0])
                           : SIZE_MAX,
                       uint32_t(index)};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<Triangle> triangles(m_triangles.size());
    std::vector<Footprint> footprints(m_footprints.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        triangles[k] = m_triangles[keys[k].second];
        footprints[k] = m_footprints[keys[k].second];
    }
    // Both arrays take the same order, so one index still fits a triangle and its footprint.
    m_triangles.swap(triangles);
    m_footprints.swap(footprints);
}

void CTriangleGrid::Build()
{
    // Must run first: it sets `m_moves` and the final order, and `keepNormals` relies on both.
    file();
    keepNormals();
}

void CTriangleGrid::keepNormals()
{
    m_normals.clear();
    if (m_moves)
        return;
    m_normals.reserve(m_triangles.size());
    // Without motion the normal at 0 holds for the whole step.
    for (const Triangle& tri : m_triangles)
        m_normals.push_back(tri.Normal(0));
}

void CTriangleGrid::file()
{
    m_footprints.resize(m_triangles.size());
    m_entries.clear();
    m_cellStart.assign(1, 0);
    // Zero dimensions mark the grid as empty for `cellRange` and `Holds`, so the early returns
    // below are sound even while `m_origin` and `m_end` keep an earlier build's box.
    m_dims[0] = m_dims[1] = m_dims[2] = 0;
    m_moves = std::any_of(m_triangles.begin(), m_triangles.end(), [](const Triangle& tri) {
        auto nonZero = [](const float* first, int count) {
            return std::any_of(first, first + count, [](float f) { return f != 0; });
        };
        return nonZero(&tri.motion[0][0], 9) || nonZero(tri.velocity, 3);
    });
    if (m_triangles.empty())
        return;
    double extent = 0;
    size_t filed = 0;
    for (size_t index = 0; index < m_triangles.size(); ++index) {
        const Triangle& tri = m_triangles[index];
        Footprint& footprint = m_footprints[index];
        std::copy(&tri.corner[0][0], &tri.corner[0][0] + 9, &footprint.corner[0][0]);
        double motionSquared = 0;
        for (const float* motion : tri.motion)
            motionSquared = std::max(motionSquared, CVec3::fromFloats(motion).dot(CVec3::fromFloats(motion)));
        // Rounded up because it serves as an upper bound on the corners' motion.
        footprint.motion = floatAbove(std::sqrt(motionSquared));
        // A broken body triangle is filed nowhere and never the nearest.
        if (!sweptBox(tri, footprint.box))
            continue;
        const CVec3 lo = footprint.box.Lo(), hi = footprint.box.Hi();
        extent += std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
        ++filed;
        // The first filed triangle replaces the box of the build before; later ones widen it.
        m_origin = filed == 1 ? lo : CVec3(std::min(m_origin.x, lo.x), std::min(m_origin.y, lo.y), std::min(m_origin.z, lo.z));
        m_end = filed == 1 ? hi : CVec3(std::max(m_end.x, hi.x), std::max(m_end.y, hi.y), std::max(m_end.z, hi.z));
    }
    if (filed == 0)
        return;
    // Cells about a triangle wide, coarser where that would make too many.
    const CVec3 size = m_end - m_origin;
    const double maxCells = double(std::max(kMinCells, filed * kCellsPerTriangle));
    // The average longest box side, unless that is tiny or gives too many cells. In a flat box the
    // volume term is zero and the loop below does the limiting.
    m_cellSize = std::max({extent / double(filed), 1e-3, std::cbrt(size.x * size.y * size.z / maxCells)});
    auto dimsFor = [&](double cellSize) {
        for (int axis = 0; axis < 3; ++axis) {
            const double length = axis == 0 ? size.x : axis == 1 ? size.y : size.z;
            // The cap keeps the cast in range, and the added cell takes in the far edge and gives
            // a flat axis its one cell.
            m_dims[axis] = int(std::min(std::floor(length / cellSize), 1.0e6)) + 1;
        }
        return double(m_dims[0]) * double(m_dims[1]) * double(m_dims[2]);
    };
    // Rounding up per axis can still exceed the limit. For 2000 small triangles in a cube of side
    // 100 the limit is 16000: size 3.97 gives 26³ = 17576 cells, and 4.96 then gives 21³ = 9261.
    while (dimsFor(m_cellSize) > maxCells)
        m_cellSize *= 1.25;
    m_inverseCellSize = 1.0 / m_cellSize;
    const size_t cells = size_t(m_dims[0]) * size_t(m_dims[1]) * size_t(m_dims[2]);
    // Needs the dimensions and the inverse cell size set above.
    sortByCell();

    // Count the entries of each cell, turn counts into starts, then file.
    auto forEachCell = [&](size_t index, auto&& use) {
        int l[3], h[3];
        if (!cellRange(m_footprints[index].box.Lo(), m_footprints[index].box.Hi(), l, h))
            return;
        for (int k = l[2]; k <= h[2]; ++k)
            for (int j = l[1]; j <= h[1]; ++j)
                for (int i = l[0]; i <= h[0]; ++i)
                    use((size_t(k) * size_t(m_dims[1]) + size_t(j)) * size_t(m_dims[0]) + size_t(i));
    };
    // Counts go one place further on, so the running sum yields starts: counts 2, 0, 3 become 0,
    // 2, 2, 5, and the third cell owns entries 2 to 4.
    m_cellStart.assign(cells + 1, 0);
    for (size_t index = 0; index < m_triangles.size(); ++index)
        forEachCell(index, [&](size_t cell) { ++m_cellStart[cell + 1]; });
    for (size_t cell = 0; cell < cells; ++cell)
        m_cellStart[cell + 1] += m_cellStart[cell];
    m_entries.resize(m_cellStart[cells]);
    // A copy serves as the write positions, because `m_cellStart` must keep the starts for
    // queries.
    std::vector<uint32_t> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    // A triangle is entered in every cell its box touches, which is why queries need `Marks` to
    // visit it once.
    for (size_t index = 0; index < m_triangles.size(); ++index)
        forEachCell(index, [&](size_t cell) { m_entries[fill[cell]++] = uint32_t(index); });
}
