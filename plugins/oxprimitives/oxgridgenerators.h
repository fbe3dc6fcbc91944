#pragma once

#include "oxprimitivecounts.h"

class OxMap;
class OxPolyMesh;
class OxPrimitiveSink;

// Shapes made of square grids of `divisions` x `divisions` quads, `size`
// centimetres across and centred on the Y axis: a box standing on y = 0
// whose sides share their edge and corner vertices, and a plane in y = 0
// facing +Y. The callers ensure size > 0 and divisions >= 1.
OxPrimitiveCounts cubeCounts(int divisions);
OxPrimitiveCounts planeCounts(int divisions);

void generateCube(OxPrimitiveSink& sink, float size, int divisions);
void generatePlane(OxPrimitiveSink& sink, float size, int divisions);

void generateCube(OxPolyMesh* mesh, OxMap* uvs, float size, int divisions);
void generatePlane(OxPolyMesh* mesh, OxMap* uvs, float size, int divisions);
