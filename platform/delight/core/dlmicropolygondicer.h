#pragma once

#include "dlmath.h"
#include "dlmesh.h"
#include "dloptions.h"

#include <cstddef>

// Dices a camera-space mesh until no edge is longer on screen than a
// micropolygon of the shading rate (its area in pixels), splitting edges at
// their middles so neighbouring triangles keep sharing their points.
class DlMicropolygonDicer {
public:
    DlMicropolygonDicer(const DlOptions& options, float shadingRate);

    // False, leaving the mesh as it was, when the diced mesh would have more than maxTriangles.
    bool dice(DlMesh& mesh, size_t maxTriangles) const;
    // The length of the edge a-b on screen, in pixels; zero where it reaches behind the near plane.
    float rasterLength(const DlVec3& a, const DlVec3& b) const;
    // The position of a camera-space point on screen in pixels, up to an offset; false behind the near plane.
    bool rasterPosition(const DlVec3& p, float& x, float& y) const;

private:
    bool m_perspective;
    float m_near;
    float m_pixelsPerUnitX, m_pixelsPerUnitY; // screen units to pixels, the field of view taken in
    float m_edge;                             // the longest edge a micropolygon has, in pixels
};
