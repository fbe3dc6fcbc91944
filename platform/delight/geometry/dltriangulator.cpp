/*
 * Turns a polygon with holes into index triples. The loops are projected onto two axes, the outer
 * loop is made counter-clockwise and the holes clockwise, and bridge() splices the holes into a
 * single ring, which is then clipped one ear at a time. The cross-product tests rely on that
 * orientation, so it has to be settled before any bridging or clipping, and addTriangle undoes it
 * on output.
 */
#include "dltriangulator.h"

#include <algorithm>
#include <cmath>

namespace dltriangulate {

struct Point2 {
    float x, y;
};

// Twice the signed area of triangle o, a, b: positive for a left turn, zero when the three are in
// line.
float cross(const Point2& o, const Point2& a, const Point2& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise: the unit square gives (0 + 1 + 1 + 0) / 2 = 1, and
// -1 when listed backwards.
float signedArea(const std::vector<int>& loop, const std::vector<Point2>& p)
{
    float area = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Point2& a = p[loop[i]];
        const Point2& b = p[loop[(i + 1) % loop.size()]];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Needs a, b, c counter-clockwise; a point on an edge or corner counts as inside.
bool inside(const Point2& p, const Point2& a, const Point2& b, const Point2& c)
{
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Joins a hole (clockwise) into the outer loop (counter-clockwise) through
// its rightmost vertex and the nearest outer vertex to its right.
void bridge(std::vector<int>& outer, const std::vector<int>& hole, const std::vector<Point2>& p)
{
    size_t m = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (p[hole[i]].x > p[hole[m]].x)
            m = i;
    const Point2& hm = p[hole[m]];
    size_t best = 0;
    float bestDistance = 1e30f;
    // The second pass runs when the first found no outer vertex level with or right of the hole's
    // vertex, and accepts any side.
    for (int pass = 0; pass < 2 && bestDistance == 1e30f; ++pass)
        for (size_t i = 0; i < outer.size(); ++i) {
            const Point2& q = p[outer[i]];
            if (pass == 0 && q.x < hm.x)
                continue;
            const float d = (q.x - hm.x) * (q.x - hm.x) + (q.y - hm.y) * (q.y - hm.y);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
    // Both ends of the bridge end up in the ring twice: outer 0 1 2 3 with best 1 and hole 4 5 6 7
    // with m 2 become 0 1 6 7 4 5 6 1 2 3.
    std::vector<int> merged(outer.begin(), outer.begin() + long(best) + 1);
    for (size_t k = 0; k <= hole.size(); ++k)
        merged.push_back(hole[(m + k) % hole.size()]);
    merged.insert(merged.end(), outer.begin() + long(best), outer.end());
    outer.swap(merged);
}

} // namespace dltriangulate

std::vector<int> dlTriangulate(const std::vector<DlVec3>& points, const std::vector<std::vector<int>>& loops)
{
    using namespace dltriangulate;
    std::vector<int> triangles;
    if (loops.empty() || loops[0].size() < 3)
        return triangles;
    // Project onto the plane that the outer loop faces most.
    DlVec3 normal;
    const std::vector<int>& outerLoop = loops[0];
    for (size_t i = 0; i < outerLoop.size(); ++i) {
        const DlVec3& a = points[outerLoop[i]];
        const DlVec3& b = points[outerLoop[(i + 1) % outerLoop.size()]];
        normal += DlVec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    const int drop = std::fabs(normal.x) > std::fabs(normal.y) ? (std::fabs(normal.x) > std::fabs(normal.z) ? 0 : 2)
                                                               : (std::fabs(normal.y) > std::fabs(normal.z) ? 1 : 2);
    std::vector<Point2> p2(points.size());
    // Every point is projected, not just those in use, so the loop indices fit p2 unchanged.
    for (size_t i = 0; i < points.size(); ++i)
        p2[i] = {points[i][(drop + 1) % 3], points[i][(drop + 2) % 3]};

    std::vector<int> outer = outerLoop;
    const bool flipped = signedArea(outer, p2) < 0;
    if (flipped)
        std::reverse(outer.begin(), outer.end());
    std::vector<std::vector<int>> holes(loops.begin() + 1, loops.end());
    for (auto& hole : holes)
        if (hole.size() >= 3 && signedArea(hole, p2) > 0)
            std::reverse(hole.begin(), hole.end());
    // Rightmost hole first: its vertices are then part of the outer ring when holes further left
    // look for a vertex to their right.
    std::sort(holes.begin(), holes.end(), [&](const std::vector<int>& a, const std::vector<int>& b) {
        auto maxX = [&](const std::vector<int>& l) {
            float m = -1e30f;
            for (int i : l)
                m = std::max(m, p2[i].x);
            return m;
        };
        return maxX(a) > maxX(b);
    });
    for (const auto& hole : holes)
        if (hole.size() >= 3)
            bridge(outer, hole, p2);

    std::vector<int> ring = outer;
    auto addTriangle = [&](int a, int b, int c) {
        // Keep the caller's winding.
        triangles.insert(triangles.end(), {a, flipped ? c : b, flipped ? b : c});
    };
    size_t guard = 0;
    while (ring.size() > 3 && guard < ring.size() * ring.size() + 8) {
        bool clipped = false;
        const size_t n = ring.size();
        for (size_t i = 0; i < n && !clipped; ++i) {
            const int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (cross(p2[a], p2[b], p2[c]) <= 0)
                continue; // reflex or flat
            bool ear = true;
            for (size_t k = 0; k < n && ear; ++k) {
                const int q = ring[k];
                if (q == a || q == b || q == c)
                    continue;
                const Point2& pq = p2[q];
                // Different indices may share a position. Such a point only touches a corner of
                // the triangle and must not block the ear.
                const bool same = (pq.x == p2[a].x && pq.y == p2[a].y) || (pq.x == p2[b].x && pq.y == p2[b].y) ||
                                  (pq.x == p2[c].x && pq.y == p2[c].y);
                ear = same || !inside(pq, p2[a], p2[b], p2[c]);
            }
            if (ear) {
                addTriangle(a, b, c);
                ring.erase(ring.begin() + long(i));
                clipped = true;
            }
        }
        if (!clipped)
            break; // degenerate: fan the rest
        ++guard;
    }
    // Three remaining corners make one triangle here. A ring of n entries yields n - 2 triangles
    // in all, so a square with a square hole, 4 + 4 + 2 entries, gives 8.
    for (size_t k = 1; k + 1 < ring.size(); ++k)
        addTriangle(ring[0], ring[k], ring[k + 1]);
    return triangles;
}
