/*
 * Refines a triangle mesh until its edges are short enough on screen, within a limit on passes and
 * triangles. The constructor turns the options into pixels per unit and a longest edge in pixels,
 * which rasterLength() is compared with. Each pass of dice() first collects the edges that are too
 * long, then gives each a middle vertex, and finally rebuilds the triangles around those vertices.
 * Since the decision belongs to the edge, neighbours share the new vertex and no crack opens
 * between them.
 */
#include "dlmicropolygondicer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace dlmicropolygondicer {

// Passes of halving: each one at least halves the longest edge, so this covers any mesh the budget allows.
constexpr int kMaxPasses = 24;

// A vertex at the middle of the edge a-b, with every per-vertex value the mesh has.
int addMiddle(DlMesh& mesh, int a, int b)
{
    // The per-vertex arrays are either empty or as long as P (st twice as long), so each one
    // present must grow here too.
    mesh.P.push_back((mesh.P[size_t(a)] + mesh.P[size_t(b)]) * 0.5f);
    if (!mesh.N.empty()) {
        const DlVec3 n = mesh.N[size_t(a)] + mesh.N[size_t(b)];
        // Opposite normals cancel to zero, and then the normal of a is kept.
        mesh.N.push_back(dlLength(n) > 0 ? dlNormalize(n) : mesh.N[size_t(a)]);
    }
    if (!mesh.st.empty())
        for (int k = 0; k < 2; ++k)
            mesh.st.push_back((mesh.st[size_t(2 * a + k)] + mesh.st[size_t(2 * b + k)]) * 0.5f);
    if (!mesh.Cs.empty())
        mesh.Cs.push_back((mesh.Cs[size_t(a)] + mesh.Cs[size_t(b)]) * 0.5f);
    if (!mesh.Os.empty())
        mesh.Os.push_back((mesh.Os[size_t(a)] + mesh.Os[size_t(b)]) * 0.5f);
    return int(mesh.P.size()) - 1;
}

uint64_t edgeKey(int a, int b)
{
    // Ordering the ends gives both neighbours the same key, although they run along the edge in
    // opposite directions: 3-7 and 7-3 both put 3 in the high half.
    return (uint64_t(uint32_t(std::min(a, b))) << 32) | uint32_t(std::max(a, b));
}

} // namespace dlmicropolygondicer

// The shading rate is an area in pixels, so its root is the edge length: a rate of 4 allows edges
// of 2 pixels. The lower bounds keep the depth divisor and the edge length above zero.
DlMicropolygonDicer::DlMicropolygonDicer(const DlOptions& options, float shadingRate)
    : m_perspective(options.perspective), m_near(std::max(options.nearClip, 1e-6f)),
      m_edge(std::sqrt(std::max(shadingRate, 1e-4f)))
{
    float screen[4];
    options.screen(screen);
    const float tanHalfFov = m_perspective ? std::tan(options.fov * float(M_PI) / 360.0f) : 1.0f;
    m_pixelsPerUnitX = options.xres / ((screen[1] - screen[0]) * tanHalfFov);
    m_pixelsPerUnitY = options.yres / ((screen[3] - screen[2]) * tanHalfFov);
}

bool DlMicropolygonDicer::rasterPosition(const DlVec3& p, float& x, float& y) const
{
    const float depth = m_perspective ? p.z : 1.0f;
    if (m_perspective && depth < m_near)
        return false;
    // Leaves out the offset of the screen window, which cancels in the differences rasterLength()
    // takes.
    x = p.x / depth * m_pixelsPerUnitX;
    y = p.y / depth * m_pixelsPerUnitY;
    return true;
}

// An edge with an end nearer than the near distance counts as length 0 and so is not split.
float DlMicropolygonDicer::rasterLength(const DlVec3& a, const DlVec3& b) const
{
    float ax, ay, bx, by;
    if (!rasterPosition(a, ax, ay) || !rasterPosition(b, bx, by))
        return 0;
    return std::hypot(ax - bx, ay - by);
}

// Works on a copy, so on false the mesh is unchanged. True can also mean that the passes ran out
// with some edges still long.
bool DlMicropolygonDicer::dice(DlMesh& mesh, size_t maxTriangles) const
{
    DlMesh diced = mesh;
    for (int pass = 0; pass < dlmicropolygondicer::kMaxPasses; ++pass) {
        std::unordered_map<uint64_t, int> middles; // split edges and their middle vertex
        const auto middle = [&](int a, int b) {
            const auto found = middles.find(dlmicropolygondicer::edgeKey(a, b));
            return found == middles.end() ? -1 : found->second;
        };
        const size_t count = diced.triangles.size() / 3;
        // Becomes the triangle count plus the number of distinct split edges. Two triangles
        // sharing one split edge make it 3, and 2 * 3 - 2 = 4 triangles result. An edge on the
        // border adds only one, so the estimate can be high.
        size_t grown = count;
        for (size_t t = 0; t < count; ++t) {
            const int* v = &diced.triangles[3 * t];
            for (int e = 0; e < 3; ++e) {
                const int a = v[e], b = v[(e + 1) % 3];
                // An edge is counted only at its first insertion; -1 holds the place until its
                // vertex exists.
                if (rasterLength(diced.P[size_t(a)], diced.P[size_t(b)]) > m_edge &&
                    middles.emplace(dlmicropolygondicer::edgeKey(a, b), -1).second)
                    grown += 1;
            }
        }
        if (middles.empty())
            break;
        // Each split edge adds one triangle on either side of it.
        if (2 * grown - count > maxTriangles)
            return false;
        // Only appends vertices, so the indices in the old triangles stay valid for the rebuild
        // below.
        for (auto& entry : middles)
            entry.second = dlmicropolygondicer::addMiddle(diced, int(entry.first >> 32), int(entry.first & 0xffffffffu));
        std::vector<int> split;
        split.reserve(diced.triangles.size() * 2);
        const auto add = [&](int a, int b, int c) { split.insert(split.end(), {a, b, c}); };
        for (size_t t = 0; t < count; ++t) {
            const int v[3] = {diced.triangles[3 * t], diced.triangles[3 * t + 1], diced.triangles[3 * t + 2]};
            const int m[3] = {middle(v[0], v[1]), middle(v[1], v[2]), middle(v[2], v[0])};
            const int splits = (m[0] >= 0) + (m[1] >= 0) + (m[2] >= 0);
            if (splits == 0) {
                add(v[0], v[1], v[2]);
            } else if (splits == 3) {
                add(v[0], m[0], m[2]);
                add(m[0], v[1], m[1]);
                add(m[2], m[1], v[2]);
                add(m[0], m[1], m[2]);
            } else {
                // Turn the triangle so its first edge is split; the winding stays.
                int r = 0;
                // Ends within the triangle, because one or two edges are split here.
                while (m[r] < 0)
                    ++r;
                const int a = v[r], b = v[(r + 1) % 3], c = v[(r + 2) % 3];
                const int ab = m[r], bc = m[(r + 1) % 3], ca = m[(r + 2) % 3];
                if (splits == 1) {
                    add(a, ab, c);
                    add(ab, b, c);
                } else if (bc >= 0) {
                    // With ab and bc split, the corner at b is cut off and the remaining quad is
                    // divided from ab to c.
                    add(a, ab, c);
                    add(ab, b, bc);
                    add(ab, bc, c);
                } else {
                    // With ab and ca split, the corner at a is cut off, and the quad is again
                    // divided from ab to c.
                    add(a, ab, ca);
                    add(ab, b, c);
                    add(ab, c, ca);
                }
            }
        }
        diced.triangles = std::move(split);
    }
    mesh = std::move(diced);
    return true;
}
