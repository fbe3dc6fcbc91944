#pragma once

#include "cvec3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The broad phase of collisions: the triangles of the colliding bodies,
// swept over one step, filed in a dense grid of cells over the bodies' box
// (cell lists packed in one array), so that a query visits the triangles
// near a point rather than all of them. The arrays are kept between builds.
class CTriangleGrid {
public:
    struct Triangle {
        CVec3 corner[3]; // at the start of the step
        CVec3 motion[3]; // over the whole step
        CVec3 velocity;  // the corners' mean
        CVec3 At(int k, double t) const { return corner[k] + motion[k] * t; }
    };

    // The triangles to file: filled by the caller, then Build (which reorders
    // them so that near triangles lie near in memory).
    std::vector<Triangle>& Triangles() { return m_input; }
    // margin widens every triangle's box (the collision tolerance).
    void Build(double margin);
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

    // Calls visit(index) once for every triangle filed in a cell that [lo, hi] meets.
    template <typename Visit> void Query(const CVec3& lo, const CVec3& hi, Visit&& visit)
    {
        int l[3], h[3];
        if (!cellRange(lo, hi, l, h))
            return;
        // A box of runaway size is cut: such a vertex fails its step anyway.
        for (int axis = 0; axis < 3; ++axis)
            h[axis] = std::min(h[axis], l[axis] + kMaxQueryCells);
        nextStamp();
        for (int k = l[2]; k <= h[2]; ++k)
            for (int j = l[1]; j <= h[1]; ++j) {
                const size_t row = (size_t(k) * size_t(m_dims[1]) + size_t(j)) * size_t(m_dims[0]);
                const uint32_t* first = m_entries.data() + m_cellStart[row + size_t(l[0])];
                const uint32_t* last = m_entries.data() + m_cellStart[row + size_t(h[0]) + 1];
                for (const uint32_t* entry = first; entry != last; ++entry)
                    if (m_stamps[*entry] != m_stamp) {
                        m_stamps[*entry] = m_stamp;
                        visit(int(*entry));
                    }
            }
    }

private:
    static constexpr int kMaxQueryCells = 32;
    // The cells of [lo, hi] clamped to the grid; false when it misses the grid.
    bool cellRange(const CVec3& lo, const CVec3& hi, int l[3], int h[3]) const;
    void nextStamp();
    void sortByCell();

    std::vector<Triangle> m_input, m_built; // as the caller gave them, now and at the last build
    double m_builtMargin = std::nan("");
    std::vector<Triangle> m_triangles; // the last build's, near ones near
    std::vector<CVec3> m_boxes;        // low and high corner per triangle
    std::vector<uint32_t> m_cellStart; // per cell, x fastest, its first entry; one past the end last
    std::vector<uint32_t> m_entries;   // triangle indices, cell after cell
    std::vector<uint32_t> m_stamps;
    uint32_t m_stamp = 0;
    CVec3 m_origin, m_end; // the box of every triangle's box
    int m_dims[3] = {0, 0, 0};
    double m_cellSize = 1.0, m_inverseCellSize = 1.0;
};
