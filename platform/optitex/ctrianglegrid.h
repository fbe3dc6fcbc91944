#pragma once

#include "cvec3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The broad phase of collisions: the triangles of the colliding bodies,
// swept over one step, filed in a uniform grid of cells, so that a query
// visits the triangles near a point rather than all of them.
class CTriangleGrid {
public:
    struct Triangle {
        CVec3 corner[3]; // at the start of the step
        CVec3 motion[3]; // over the whole step
        CVec3 At(int k, double t) const { return corner[k] + motion[k] * t; }
    };

    // margin widens every triangle's box (the collision tolerance).
    void Build(std::vector<Triangle> triangles, double margin);
    bool IsEmpty() const { return m_triangles.empty(); }
    const Triangle& At(int index) const { return m_triangles[size_t(index)]; }
    // The squared distance from p to a triangle's swept, widened box: a
    // cheap lower bound before the exact test.
    double BoxDistanceSquared(int index, const CVec3& p) const
    {
        const CVec3& lo = m_boxes[size_t(index) * 2];
        const CVec3& hi = m_boxes[size_t(index) * 2 + 1];
        const double dx = std::max({lo.x - p.x, 0.0, p.x - hi.x}), dy = std::max({lo.y - p.y, 0.0, p.y - hi.y}),
                     dz = std::max({lo.z - p.z, 0.0, p.z - hi.z});
        return dx * dx + dy * dy + dz * dz;
    }

    // Calls visit(index) once for every triangle whose box meets [lo, hi].
    template <typename Visit> void Query(const CVec3& lo, const CVec3& hi, Visit&& visit)
    {
        ++m_stamp;
        const int64_t l[3] = {cell(lo.x), cell(lo.y), cell(lo.z)};
        // A box of runaway size is cut: such a vertex fails its step anyway.
        const int64_t h[3] = {std::min(cell(hi.x), l[0] + kMaxQueryCells), std::min(cell(hi.y), l[1] + kMaxQueryCells),
                              std::min(cell(hi.z), l[2] + kMaxQueryCells)};
        for (int64_t i = l[0]; i <= h[0]; ++i)
            for (int64_t j = l[1]; j <= h[1]; ++j)
                for (int64_t k = l[2]; k <= h[2]; ++k) {
                    auto found = m_cells.find(key(i, j, k));
                    if (found == m_cells.end())
                        continue;
                    for (int index : found->second)
                        if (m_stamps[size_t(index)] != m_stamp) {
                            m_stamps[size_t(index)] = m_stamp;
                            visit(index);
                        }
                }
    }

private:
    static constexpr int64_t kMaxQueryCells = 32;
    static constexpr double kMaxCell = 1.0e6;
    int64_t cell(double value) const { return int64_t(std::floor(std::clamp(value / m_cellSize, -kMaxCell, kMaxCell))); }
    // Cells are kept within ±kMaxCell, so 21 bits per axis name each exactly.
    static int64_t key(int64_t i, int64_t j, int64_t k)
    {
        const int64_t bias = int64_t(1) << 20, bits = (int64_t(1) << 21) - 1;
        return ((i + bias) & bits) << 42 | ((j + bias) & bits) << 21 | ((k + bias) & bits);
    }

    std::vector<Triangle> m_triangles;
    std::vector<CVec3> m_boxes; // low and high corner per triangle
    std::unordered_map<int64_t, std::vector<int>> m_cells;
    std::vector<uint32_t> m_stamps;
    uint32_t m_stamp = 0;
    double m_cellSize = 1.0;
};
