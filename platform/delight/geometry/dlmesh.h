#pragma once

#include "dlmath.h"

#include <functional>
#include <memory>
#include <vector>

// The parametric surface P(u, v) over [0,1]^2 a mesh was diced from, and the nu x nv
// grid it was diced into.
struct DlMeshGrid {
    std::function<DlVec3(float u, float v)> surface;
    int nu = 0, nv = 0;
};

// Triangles of one primitive, diced in object space. Every geometry factory
// produces one; the renderer moves it to camera space and into its scene.
struct DlMesh {
    // How the facing of each triangle is decided: by its winding (polygons,
    // subdivision meshes) or by the analytic normals (quadrics, patches).
    enum Facing { ByWinding, ByNormals, Thin };

    std::vector<DlVec3> P;
    std::vector<DlVec3> N;      // per vertex; empty for faceted shading
    std::vector<float> st;      // two per vertex; empty to use the default (u, v)
    std::vector<DlVec3> Cs;     // per vertex; empty to use the attribute colour
    std::vector<DlVec3> Os;     // per vertex; empty to use the attribute opacity
    std::vector<int> triangles; // three vertex indices each
    Facing facing = ByWinding;
    // A quadric's surface, so that the motion keys of a deforming one can be diced again
    // on one grid; null for other primitives.
    std::shared_ptr<const DlMeshGrid> grid;

    void addTriangle(int a, int b, int c)
    {
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
    }
    int triangleCount() const { return int(triangles.size() / 3); }
    bool empty() const { return triangles.empty(); }
};
