#pragma once

#include "oxpnt2.h"

#include <functional>
#include <vector>

class OxMap;
class OxPolyMesh;
class OxVertexMap;

// One facet corner of a mesh: its vertex and UV index, the facet's number
// across the mesh (triangles, then quads, then polygons, one count running
// on), its index within its own kind and its material.
struct OptMeshCorner {
    int vertex;
    int uv;
    int facet;
    int kindIndex;
    int kind; // 0 triangle, 1 quad, 2 polygon
    int material;
};

// Calls `visit` for every corner of every facet of `mesh`.
void forEachCorner(const OxPolyMesh& mesh, const std::function<void(const OptMeshCorner&)>& visit);
// The value a UV set gives a corner: a vertex map's value of the corner's
// vertex on its facet, a plain map's value at the corner's UV index.
OxPnt2 cornerValue(const OxMap& set, const OptMeshCorner& corner);
// Writes `value` for the corner's vertex into `map` (one value per vertex,
// `written` marking those set): the vertex's first value is its own, a later
// different one a discontinuous value on the corner's facet.
void writeVertexValue(OxVertexMap& map, std::vector<char>& written, const OptMeshCorner& corner, const OxPnt2& value);
