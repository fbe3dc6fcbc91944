#pragma once

#include "dlintspan.h"
#include "dlmesh.h"
#include "dlparamlist.h"

#include <string>

// Polygons, general polygons and their indexed forms. loopsPerFace may be
// empty (one loop each); only the outer loop of a face is filled, holes are
// left out. Returns an empty mesh with a reason for inconsistent input.
DlMesh dlCreatePolygonMesh(DlIntSpan loopsPerFace, DlIntSpan verticesPerLoop, DlIntSpan vertices, const DlParamList& params,
                           std::string* error);
