#pragma once

#include "dlmesh.h"
#include "dlparamlist.h"

#include <string>
#include <vector>

// The tags of a subdivision mesh: "hole" faces are left out; "corner" vertices
// and "crease" edges are sharpened by their sharpness (10 and more: for good);
// "interpolateboundary" chooses how the boundary is drawn.
struct DlSubdivisionTags {
    // A sharpness this or larger keeps a crease or corner sharp at every level.
    static constexpr float kInfinitelySharp = 10;
    // Without the tag a mesh keeps its boundary, as the callers of this renderer expect.
    enum Boundary { NoBoundary, EdgesAndCorners, EdgesOnly };

    struct Corner {
        int vertex;
        float sharpness = kInfinitelySharp;
    };
    struct Crease {
        int from, to; // the ends of one edge
        float sharpness = kInfinitelySharp;
    };
    std::vector<int> holes;
    std::vector<Corner> corners;
    std::vector<Crease> creases;
    Boundary boundary = EdgesAndCorners;
};

class DlFlatness;

// Catmull-Clark subdivision: refines the control mesh the given number of
// times and dices the result with its points and normals on the limit surface.
// Texture coordinates are interpolated linearly per face. With a flatness,
// refines instead until the mesh is that flat on screen.
DlMesh dlCreateSubdivisionMesh(const std::vector<int>& verticesPerFace, const std::vector<int>& vertices,
                               const DlSubdivisionTags& tags, const DlParamList& params, int levels, std::string* error,
                               DlFlatness* flatness = nullptr);
