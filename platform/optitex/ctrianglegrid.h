#pragma once

#include "cvec3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The broad phase of collisions: the triangles of the colliding bodies,
// swept over one step, filed in a dense grid of cells over the bodies' box
// (cell lists packed in one array), so that a query visits the triangles
// near a point rather than all of them. The arrays are kept between builds;
// the caller builds again only when the bodies moved.
class CTriangleGrid {
public:
    // The triangles one query has visited already; one per querying thread.
    class Marks {
        friend class CTriangleGrid;
        std::vector<uint32_t> m_stamps;
        uint32_t m_stamp = 0;
    };

    // A body triangle over one step, in the floats the bodies come in.
    struct Triangle {
        float corner[3][3]; // at the start of the step
        float motion[3][3]; // over the whole step
        float velocity[3];  // the corners' mean
        uint32_t filed;     // its place in the caller's list before the build
        CVec3 At(int k, double t) const
        {
            return {corner[k][0] + motion[k][0] * t, corner[k][1] + motion[k][1] * t, corner[k][2] + motion[k][2] * t};
        }
        CVec3 Velocity() const { return CVec3::fromFloats(velocity); }
        // The unit normal of its winding at t; zero when it has no area.
        CVec3 Normal(double t) const
        {
            const CVec3 a = At(0, t);
            return (At(1, t) - a).cross(At(2, t) - a).normalized();
        }
    };

    // A triangle's box, swept over the step, rounded outwards to floats.
    struct Box {
        float lo[3], hi[3];
        // The squared distance from p: a cheap lower bound before the exact test.
        double DistanceSquared(const CVec3& p) const
        {
            const double dx = gap(lo[0], p.x, hi[0]), dy = gap(lo[1], p.y, hi[1]), dz = gap(lo[2], p.z, hi[2]);
            return dx * dx + dy * dy + dz * dz;
        }
        CVec3 Lo() const { return CVec3::fromFloats(lo); }
        CVec3 Hi() const { return CVec3::fromFloats(hi); }

    private:
        static double gap(double low, double value, double high) { return std::max(std::max(low - value, value - high), 0.0); }
    };

    // What a query near a triangle reads of it, in one cache line: its box,
    // its corners at the step's start and its corners' largest motion over
    // the step (rounded up).
    struct alignas(64) Footprint {
        Box box;
        float corner[3][3];
        float motion;
    };

    // The triangles to file: filled by the caller, then Build (which reorders
    // them so that near triangles lie near in memory).
    std::vector<Triangle>& Triangles() { return m_triangles; }
    void Build();
    bool IsEmpty() const { return m_triangles.empty(); }
    // Whether any triangle moves or has a velocity over the step.
    bool Moves() const { return m_moves; }
    size_t Count() const { return m_triangles.size(); }
    double CellSize() const { return m_cellSize; }
    // Whether p lies in the box of every filed triangle.
    bool Holds(const CVec3& p) const
    {
        return m_dims[0] > 0 && p.x >= m_origin.x && p.y >= m_origin.y && p.z >= m_origin.z && p.x <= m_end.x && p.y <= m_end.y &&
               p.z <= m_end.z;
    }
    const Triangle& At(uint32_t index) const { return m_triangles[index]; }
    const Box& BoxAt(uint32_t index) const { return m_footprints[index].box; }
    const Footprint& FootprintAt(uint32_t index) const { return m_footprints[index]; }
    // The triangle's unit normal at t (of a grid that does not move, kept from the build).
    CVec3 NormalAt(uint32_t index, double t) const { return m_moves ? m_triangles[index].Normal(t) : m_normals[index]; }

    // Calls visit(index) once for every triangle filed in a cell that [lo, hi] meets.
    template <typename Visit> void Query(const CVec3& lo, const CVec3& hi, Marks& marks, Visit&& visit) const
    {
        int l[3], h[3];
        if (!cellRange(lo, hi, l, h))
            return;
        // A box of runaway size is cut: such a vertex fails its step anyway.
        for (int axis = 0; axis < 3; ++axis)
            h[axis] = std::min(h[axis], l[axis] + kMaxQueryCells);
        nextStamp(marks);
        for (int k = l[2]; k <= h[2]; ++k)
            for (int j = l[1]; j <= h[1]; ++j) {
                const size_t row = (size_t(k) * size_t(m_dims[1]) + size_t(j)) * size_t(m_dims[0]);
                const uint32_t* first = m_entries.data() + m_cellStart[row + size_t(l[0])];
                const uint32_t* last = m_entries.data() + m_cellStart[row + size_t(h[0]) + 1];
                for (const uint32_t* entry = first; entry != last; ++entry)
                    if (marks.m_stamps[*entry] != marks.m_stamp) {
                        marks.m_stamps[*entry] = marks.m_stamp;
                        visit(*entry);
                    }
            }
    }

private:
    static constexpr int kMaxQueryCells = 32;
    // The cells of [lo, hi] clamped to the grid; false when it misses the grid.
    bool cellRange(const CVec3& lo, const CVec3& hi, int l[3], int h[3]) const;
    void nextStamp(Marks& marks) const;
    void sortByCell();
    // Files the triangles in their cells.
    void file();
    // The normals of a grid that does not move: the sub-steps would compute them again and again.
    void keepNormals();

    std::vector<Triangle> m_triangles; // after a build near ones near
    std::vector<Footprint> m_footprints;
    std::vector<CVec3> m_normals;      // per triangle, when the grid does not move
    std::vector<uint32_t> m_cellStart; // per cell, x fastest, its first entry; one past the end last
    std::vector<uint32_t> m_entries;   // triangle indices, cell after cell
    CVec3 m_origin, m_end;             // the box of every triangle's box
    int m_dims[3] = {0, 0, 0};
    double m_cellSize = 1.0, m_inverseCellSize = 1.0;
    bool m_moves = false;
};
