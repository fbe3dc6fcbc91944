/*
 * Pairs vertices of one mesh with vertices of a target mesh at nearly the same position. Each mesh
 * is first reduced to the part inside the other's box, and the remaining target vertices go into a
 * hash grid. Each remaining mesh vertex then searches the cells around it and takes the lowest
 * matching target index.
 */
#include "oxpolyweldmap.h"

#include "oxvertexmesh.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// Target vertices bucketed in cells twice the tolerance wide, so that every
// candidate of a position lies in the 27 cells around its own.
constexpr double kCell = 2.0 * OxPolyWeldMap::kTolerance;

struct CellKey {
    long long x, y, z;
    bool operator==(const CellKey& other) const { return x == other.x && y == other.y && z == other.z; }
};

struct CellHash {
    size_t operator()(const CellKey& key) const
    {
        // Different cells may share a hash value; operator== still keeps them apart.
        return size_t(key.x * 73856093LL) ^ size_t(key.y * 19349663LL) ^ size_t(key.z * 83492791LL);
    }
};

bool finite(const OxVec3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

long long cell(float value)
{
    // floor keeps all cells equally wide. Truncation would put both -0.5 and 0.5 cell widths into
    // cell 0.
    return (long long)std::floor(double(value) / kCell);
}

// The box of the mesh's finite vertices, grown by the tolerance: only
// vertices inside the other mesh's box can pair (seams are small).
struct Bounds {
    // The box starts inside out, so a mesh without finite vertices holds nothing.
    OxVec3 lo{1e30f, 1e30f, 1e30f};
    OxVec3 hi{-1e30f, -1e30f, -1e30f};
    explicit Bounds(const OxVertexMesh& mesh)
    {
        for (const OxVec3& p : mesh.getVertices())
            if (finite(p)) {
                lo = OxVec3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
                hi = OxVec3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
            }
        const float t = OxPolyWeldMap::kTolerance;
        lo = lo - OxVec3(t, t, t);
        hi = hi + OxVec3(t, t, t);
    }
    bool holds(const OxVec3& p) const
    {
        return finite(p) && p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};
} // namespace

OxPolyWeldMap OxPolyWeldMap::generateWeldMap(const OxVertexMesh& target, const OxVertexMesh& mesh)
{
    const Bounds targetBounds(target);
    const Bounds meshBounds(mesh);
    std::unordered_map<CellKey, std::vector<int>, CellHash> cells;
    const OxVec3* targets = target.getVerticesPtr();
    // Targets are added in rising order, so each bucket is sorted by index; the search below
    // relies on that.
    for (int t = 0; t < target.getNumVertices(); ++t)
        if (meshBounds.holds(targets[t]))
            cells[{cell(targets[t].x), cell(targets[t].y), cell(targets[t].z)}].push_back(t);
    OxPolyWeldMap map;
    const OxVec3* vertices = mesh.getVerticesPtr();
    for (int b = 0; b < mesh.getNumVertices(); ++b) {
        const OxVec3& p = vertices[b];
        if (cells.empty())
            break;
        if (!targetBounds.holds(p))
            continue;
        const CellKey home{cell(p.x), cell(p.y), cell(p.z)};
        int first = -1;
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                for (long long dz = -1; dz <= 1; ++dz) {
                    auto it = cells.find({home.x + dx, home.y + dy, home.z + dz});
                    if (it == cells.end())
                        continue;
                    for (int t : it->second) {
                        // Nothing later in this sorted bucket can be lower than the match already
                        // found.
                        if (first >= 0 && t >= first)
                            break;
                        const OxVec3& q = targets[t];
                        // The tolerance applies per axis, so matches lie in a cube, not a sphere.
                        if (std::fabs(q.x - p.x) <= kTolerance && std::fabs(q.y - p.y) <= kTolerance &&
                            std::fabs(q.z - p.z) <= kTolerance)
                            first = t;
                    }
                }
        // Each mesh vertex appears in at most one pair, but several may share a target.
        if (first >= 0)
            map.m_pairs.push_back({first, b});
    }
    return map;
}
