#pragma once

#include "dlmath.h"

#include <cstdint>
#include <vector>

struct DlRay {
    DlVec3 origin;
    DlVec3 direction; // need not be unit length; t is measured in its units
    float tMin = 0;
    float tMax = 1e30f;
};

struct DlHit {
    int triangle = -1;
    float t = 0, u = 0, v = 0; // barycentrics of vertices 1 and 2
};

// Bounding volume hierarchy over triangles, built with binned surface area
// heuristic splits. Triangle indices in hits refer to the input order.
class DlBvh {
public:
    // Per-triangle filter for hits, e.g. back-face culling; may be empty.
    using Accept = bool (*)(const void* user, int triangle, const DlRay& ray);

    void build(const std::vector<DlVec3>& positions, const std::vector<int>& triangles);
    bool intersect(const DlRay& ray, DlHit& hit, Accept accept = nullptr, const void* user = nullptr) const;
    // True when anything lies between tMin and tMax.
    bool occluded(const DlRay& ray) const;
    bool empty() const { return m_nodes.empty(); }

private:
    struct Node {
        DlVec3 lo, hi;
        int32_t first = 0; // leaf: first triangle; inner: second child
        int32_t count = 0; // 0 for inner nodes
        int32_t axis = 0;
    };
    struct Tri {
        DlVec3 v0, e1, e2;
    };
    template <bool AnyHit> bool traverse(const DlRay& ray, DlHit* hit, Accept accept, const void* user) const;

    std::vector<Node> m_nodes;
    std::vector<Tri> m_tris;     // in leaf order
    std::vector<int> m_triIndex; // leaf order -> input triangle
};
