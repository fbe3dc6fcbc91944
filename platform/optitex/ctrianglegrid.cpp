#include "ctrianglegrid.h"

#include <algorithm>

namespace {

// Bodies larger than this many cells per axis are filed coarser: a query
// box never spans more cells than a few triangles do.
const int kMaxCellsPerTriangle = 64;

void sweptBox(const CTriangleGrid::Triangle& tri, double margin, CVec3& lo, CVec3& hi)
{
    lo = hi = tri.corner[0];
    for (int k = 0; k < 3; ++k)
        for (const CVec3& p : {tri.corner[k], tri.corner[k] + tri.motion[k]}) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    lo -= CVec3(margin, margin, margin);
    hi += CVec3(margin, margin, margin);
}

} // namespace

void CTriangleGrid::Build(std::vector<Triangle> triangles, double margin)
{
    m_triangles = std::move(triangles);
    m_cells.clear();
    m_boxes.clear();
    m_stamps.assign(m_triangles.size(), 0);
    m_stamp = 0;
    if (m_triangles.empty())
        return;
    double extent = 0;
    for (const Triangle& tri : m_triangles) {
        CVec3 lo, hi;
        sweptBox(tri, margin, lo, hi);
        extent += std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
    }
    m_cellSize = std::max(extent / double(m_triangles.size()), 1e-3);
    m_cells.reserve(m_triangles.size() * 2);
    m_boxes.resize(m_triangles.size() * 2);
    for (size_t index = 0; index < m_triangles.size(); ++index) {
        CVec3& lo = m_boxes[index * 2];
        CVec3& hi = m_boxes[index * 2 + 1];
        sweptBox(m_triangles[index], margin, lo, hi);
        const int64_t l[3] = {cell(lo.x), cell(lo.y), cell(lo.z)};
        int64_t h[3] = {cell(hi.x), cell(hi.y), cell(hi.z)};
        for (int axis = 0; axis < 3; ++axis)
            h[axis] = std::min(h[axis], l[axis] + kMaxCellsPerTriangle);
        for (int64_t i = l[0]; i <= h[0]; ++i)
            for (int64_t j = l[1]; j <= h[1]; ++j)
                for (int64_t k = l[2]; k <= h[2]; ++k)
                    m_cells[key(i, j, k)].push_back(int(index));
    }
}
