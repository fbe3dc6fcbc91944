/*
 * Sorts the target's vertex indices by x and, for each mesh vertex, tests y and z only within the
 * matching range of x.
 */
#include "oxu3dweldmap.h"

#include "oxvertexmesh.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float g_tolerance = 1e-5f;

} // namespace

QVector<int> OxU3DWeldMap::generate(const OxVertexMesh& target, const OxVertexMesh& mesh)
{
    // Target vertices by x, so each mesh vertex looks only at a thin slab.
    const OxVec3* targets = target.getVerticesPtr();
    std::vector<int> byX(size_t(target.getNumVertices()));
    for (int i = 0; i < target.getNumVertices(); ++i)
        byX[size_t(i)] = i;
    std::sort(byX.begin(), byX.end(), [targets](int a, int b) { return targets[a].x < targets[b].x; });

    QVector<int> map(mesh.getNumVertices(), -1);
    for (int v = 0; v < mesh.getNumVertices(); ++v) {
        const OxVec3 p = mesh.getVertex(v);
        // The first target whose x is not below the tolerance band; the loop stops at the first
        // one above it.
        auto first =
            std::lower_bound(byX.begin(), byX.end(), p.x - g_tolerance, [targets](int t, float x) { return targets[t].x < x; });
        for (auto it = first; it != byX.end() && targets[*it].x <= p.x + g_tolerance; ++it) {
            const OxVec3& t = targets[*it];
            // Candidates come in order of x, not index, so a later hit replaces an earlier one
            // only when its index is lower: hits 7, 3, 5 leave 3.
            if (std::fabs(t.y - p.y) <= g_tolerance && std::fabs(t.z - p.z) <= g_tolerance && (map[v] < 0 || *it < map[v]))
                map[v] = *it;
        }
    }
    return map;
}
