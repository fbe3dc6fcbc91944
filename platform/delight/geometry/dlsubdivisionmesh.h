#pragma once

#include "dlmesh.h"
#include "dlparamlist.h"

#include <string>
#include <vector>

// Catmull-Clark subdivision: refines the control mesh the given number of
// times (boundaries as creases, one-face corners kept) and dices the result
// with smooth normals. Texture coordinates are interpolated linearly per face.
DlMesh dlCreateSubdivisionMesh(const std::vector<int>& verticesPerFace, const std::vector<int>& vertices,
                               const DlParamList& params, int levels, std::string* error);
