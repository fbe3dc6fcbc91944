/*
 * Arranges triangles in a tree of boxes and walks it with a ray, for the nearest hit or for any
 * hit at all. The build works top down on ranges of one triangle array, reordering each range in
 * place around its split, and writes triangles out in leaf order as ranges become leaves.
 * Traversal relies on the layout this leaves: sibling nodes are adjacent, and the first of them
 * holds the lower centres along the node's axis. Both queries share one traversal and only read
 * the tree, so the tree must be built first; an empty one reports no hit.
 */
#include "dlbvh.h"

#include <algorithm>
#include <cmath>

namespace dlbvh {

constexpr int kBins = 12;
// Ranges of up to 4 stay leaves. From 5 to 16 they split only if that is cheaper, and above 16
// they split regardless of cost.
constexpr int kLeafSize = 4;

struct Box {
    // Starts inverted, so the first grow replaces both corners.
    DlVec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    void grow(const DlVec3& p)
    {
        lo = dlMin(lo, p);
        hi = dlMax(hi, p);
    }
    void grow(const Box& b)
    {
        lo = dlMin(lo, b.lo);
        hi = dlMax(hi, b.hi);
    }
    float area() const
    {
        const DlVec3 d = hi - lo;
        // A box that never grew has negative extents, whose products would overflow to infinity;
        // it counts as zero area.
        return d.x < 0 ? 0 : 2 * (d.x * d.y + d.y * d.z + d.z * d.x);
    }
};

struct Prim {
    Box box;
    DlVec3 centre;
    int index;
};

} // namespace dlbvh

void DlBvh::build(const std::vector<DlVec3>& positions, const std::vector<int>& triangles)
{
    using namespace dlbvh;
    m_nodes.clear();
    m_tris.clear();
    m_triIndex.clear();
    const int n = int(triangles.size() / 3);
    if (n == 0)
        return;
    std::vector<Prim> prims(n);
    for (int i = 0; i < n; ++i) {
        Prim& p = prims[i];
        for (int k = 0; k < 3; ++k)
            p.box.grow(positions[triangles[3 * i + k]]);
        // The centre of the box, not of the triangle, decides the side, so a triangle lands in
        // exactly one child.
        p.centre = (p.box.lo + p.box.hi) * 0.5f;
        p.index = i;
    }
    // Only an estimate: the array may still grow and move, so nodes are addressed by index and not
    // by reference.
    m_nodes.reserve(2 * n / kLeafSize + 1);
    struct Task {
        int node, begin, end;
    };
    std::vector<Task> stack;
    m_nodes.emplace_back();
    stack.push_back({0, 0, n});
    while (!stack.empty()) {
        const Task task = stack.back();
        stack.pop_back();
        Box bounds, centres;
        for (int i = task.begin; i < task.end; ++i) {
            bounds.grow(prims[i].box);
            centres.grow(prims[i].centre);
        }
        m_nodes[task.node].lo = bounds.lo;
        m_nodes[task.node].hi = bounds.hi;
        const int count = task.end - task.begin;
        int axis = 0;
        const DlVec3 extent = centres.hi - centres.lo;
        if (extent.y > extent[axis])
            axis = 1;
        if (extent.z > extent[axis])
            axis = 2;
        int mid = -1;
        if (count > kLeafSize && extent[axis] > 0) {
            // Binned SAH along the widest centroid axis.
            Box binBox[kBins];
            int binCount[kBins] = {};
            const float scale = kBins / extent[axis];
            // With centres from 0 to 6 the scale is 2, so a centre at 3.2 falls in bin 6. The one
            // at 6 would give 12 and is clamped to bin 11.
            auto binOf = [&](const Prim& p) { return std::min(kBins - 1, int((p.centre[axis] - centres.lo[axis]) * scale)); };
            for (int i = task.begin; i < task.end; ++i) {
                const int b = binOf(prims[i]);
                binBox[b].grow(prims[i].box);
                ++binCount[b];
            }
            float leftArea[kBins], rightArea[kBins];
            int leftCount[kBins], rightCount[kBins];
            Box acc;
            int c = 0;
            for (int b = 0; b < kBins; ++b) {
                acc.grow(binBox[b]);
                c += binCount[b];
                leftArea[b] = acc.area();
                leftCount[b] = c;
            }
            // Swept from the other end, entry b covers bins b to 11, so a split after bin b pairs
            // leftArea[b] with rightArea[b + 1].
            acc = Box();
            c = 0;
            for (int b = kBins - 1; b >= 0; --b) {
                acc.grow(binBox[b]);
                c += binCount[b];
                rightArea[b] = acc.area();
                rightCount[b] = c;
            }
            float best = 1e30f;
            int bestSplit = -1;
            for (int b = 0; b < kBins - 1; ++b) {
                // Area times count stands for the expected number of triangle tests. A box of area
                // 10 with 8 triangles costs 80; two of area 6 with 4 each cost 48, so that split
                // wins.
                const float cost = leftArea[b] * leftCount[b] + rightArea[b + 1] * rightCount[b + 1];
                if (leftCount[b] > 0 && rightCount[b + 1] > 0 && cost < best) {
                    best = cost;
                    bestSplit = b;
                }
            }
            const float leafCost = bounds.area() * count;
            if (bestSplit >= 0 && (best < leafCost || count > 4 * kLeafSize)) {
                // Uses the same binOf as the counting, so both sides receive the triangles counted
                // for them and neither is empty.
                auto it = std::partition(prims.begin() + task.begin, prims.begin() + task.end,
                                         [&](const Prim& p) { return binOf(p) <= bestSplit; });
                mid = int(it - prims.begin());
            }
        } else if (count > kLeafSize) {
            // No plane can separate them, so the range is halved by count; otherwise a leaf could
            // grow without limit.
            mid = task.begin + count / 2; // all centres coincide
        }
        // A mid still at -1 means no split was chosen, and the range becomes a leaf.
        if (mid <= task.begin || mid >= task.end) {
            m_nodes[task.node].first = int(m_triIndex.size());
            m_nodes[task.node].count = count;
            for (int i = task.begin; i < task.end; ++i) {
                const int t = prims[i].index;
                const DlVec3& a = positions[triangles[3 * t]];
                m_tris.push_back({a, positions[triangles[3 * t + 1]] - a, positions[triangles[3 * t + 2]] - a});
                m_triIndex.push_back(t);
            }
            continue;
        }
        // The children take two adjacent slots, so storing the second one's index is enough to
        // find both.
        const int left = int(m_nodes.size());
        m_nodes.emplace_back();
        m_nodes.emplace_back();
        m_nodes[task.node].first = left + 1;
        m_nodes[task.node].count = 0;
        m_nodes[task.node].axis = axis;
        // Pushed first, so the left half is popped and finished before it.
        stack.push_back({left + 1, mid, task.end});
        stack.push_back({left, task.begin, mid});
    }
}

// The any-hit form returns before touching hit, which may therefore be null there.
template <bool AnyHit> bool DlBvh::traverse(const DlRay& ray, DlHit* hit, Accept accept, const void* user) const
{
    if (m_nodes.empty())
        return false;
    const DlVec3 inv(1.0f / ray.direction.x, 1.0f / ray.direction.y, 1.0f / ray.direction.z);
    const bool negative[3] = {inv.x < 0, inv.y < 0, inv.z < 0};
    // Shrinks to the nearest hit so far, which culls boxes and triangles behind it.
    float tMax = ray.tMax;
    bool found = false;
    int stack[128];
    int top = 0;
    int node = 0;
    for (;;) {
        const Node& nd = m_nodes[node];
        // Slab test.
        float t0 = ray.tMin, t1 = tMax;
        for (int a = 0; a < 3; ++a) {
            float tn = (nd.lo[a] - ray.origin[a]) * inv[a];
            float tf = (nd.hi[a] - ray.origin[a]) * inv[a];
            if (tn > tf)
                std::swap(tn, tf);
            // A NaN, from zero times an infinite inverse, fails these comparisons and leaves the
            // interval as it was.
            t0 = tn > t0 ? tn : t0;
            t1 = tf < t1 ? tf : t1;
        }
        if (t0 <= t1 * 1.0000004f) {
            if (nd.count > 0) {
                for (int i = nd.first; i < nd.first + nd.count; ++i) {
                    const Tri& tri = m_tris[i];
                    // Solves origin + t * direction = v0 + u * e1 + v * e2. A determinant near
                    // zero means a ray parallel to the triangle or a triangle without area; its
                    // sign is not tested, so both faces can be hit.
                    const DlVec3 pv = dlCross(ray.direction, tri.e2);
                    const float det = dlDot(tri.e1, pv);
                    if (std::fabs(det) < 1e-20f)
                        continue;
                    const float invDet = 1.0f / det;
                    const DlVec3 tv = ray.origin - tri.v0;
                    const float u = dlDot(tv, pv) * invDet;
                    if (u < 0 || u > 1)
                        continue;
                    const DlVec3 qv = dlCross(tv, tri.e1);
                    const float v = dlDot(ray.direction, qv) * invDet;
                    if (v < 0 || u + v > 1)
                        continue;
                    const float t = dlDot(tri.e2, qv) * invDet;
                    // Both ends are exclusive, so of two hits at equal distance the first one
                    // found stays.
                    if (t <= ray.tMin || t >= tMax)
                        continue;
                    // Asked before tMax shrinks, so a rejected triangle does not hide those behind
                    // it.
                    if (accept && !accept(user, m_triIndex[i], ray))
                        continue;
                    if (AnyHit)
                        return true;
                    tMax = t;
                    hit->triangle = m_triIndex[i];
                    hit->t = t;
                    hit->u = u;
                    hit->v = v;
                    found = true;
                }
            } else {
                // Visit the near child first.
                const int near = negative[nd.axis] ? nd.first : nd.first - 1;
                // A ray going down the axis meets the upper half, the second child, first. Finding
                // near hits early lets more of the far side be culled.
                const int far = negative[nd.axis] ? nd.first - 1 : nd.first;
                if (top < 128)
                    stack[top++] = far;
                node = near;
                continue;
            }
        }
        if (top == 0)
            break;
        // The box is tested only now, against a tMax that may have shrunk since the node was
        // pushed.
        node = stack[--top];
    }
    return found;
}

bool DlBvh::intersect(const DlRay& ray, DlHit& hit, Accept accept, const void* user) const
{
    return traverse<false>(ray, &hit, accept, user);
}

bool DlBvh::occluded(const DlRay& ray) const
{
    return traverse<true>(ray, nullptr, nullptr, nullptr);
}
