#pragma once

#include "dlmesh.h"
#include "dlparamlist.h"

#include <string>
#include <vector>

// The tags of a subdivision mesh this renderer honours: "hole" faces are
// left out; "corner" vertices and "crease" edges are kept sharp whatever
// their sharpness.
struct DlSubdivisionTags {
    std::vector<int> holes;
    std::vector<int> corners;
    std::vector<std::pair<int, int>> creases;
};

class DlFlatness;

// Catmull-Clark subdivision: refines the control mesh the given number of
// times (boundaries as creases, one-face corners kept) and dices the result
// with smooth normals. Texture coordinates are interpolated linearly per face.
// With a flatness, refines instead until the mesh is that flat on screen.
DlMesh dlCreateSubdivisionMesh(const std::vector<int>& verticesPerFace, const std::vector<int>& vertices,
                               const DlSubdivisionTags& tags, const DlParamList& params, int levels, std::string* error,
                               DlFlatness* flatness = nullptr);
