#pragma once

#include "dlmesh.h"
#include "dlparamlist.h"

#include <string>
#include <vector>

// Polygons, general polygons and their indexed forms. loopsPerFace may be
// empty (one loop each); only the outer loop of a face is filled, holes are
// left out. Returns an empty mesh with a reason for inconsistent input.
DlMesh dlCreatePolygonMesh(const std::vector<int>& loopsPerFace, const std::vector<int>& verticesPerLoop,
                           const std::vector<int>& vertices, const DlParamList& params, std::string* error);
