#pragma once

#include "oxprimitivecounts.h"

class OxMap;
class OxPolyMesh;
class OxPrimitiveSink;

// Shapes turned about the Y axis, standing on y = 0: lengths in centimetres,
// column 0 along +Z and columns advancing towards +X, faces counter-clockwise
// seen from outside. The callers ensure the ranges: height, diameters > 0
// (a cone's diameter may be 0), sides >= 3, cone and cylinder segments >= 1,
// sphere and torus segments >= 3.
OxPrimitiveCounts coneCounts(int sides, int segments);
OxPrimitiveCounts cylinderCounts(int sides, int segments);
OxPrimitiveCounts sphereCounts(int sides, int segments);
OxPrimitiveCounts torusCounts(int sides, int segments);

void generateCone(OxPrimitiveSink& sink, float height, float diameter, int sides, int segments);
void generateCylinder(OxPrimitiveSink& sink, float height, float diameter, int sides, int segments);
void generateSphere(OxPrimitiveSink& sink, float diameter, int sides, int segments);
// A torus whose hole is `majorDiameter` across, with a tube `minorDiameter`
// thick: `sides` around the tube, `segments` around the main axis.
void generateTorus(OxPrimitiveSink& sink, float majorDiameter, float minorDiameter, int sides, int segments);

void generateCone(OxPolyMesh* mesh, OxMap* uvs, float height, float diameter, int sides, int segments);
void generateCylinder(OxPolyMesh* mesh, OxMap* uvs, float height, float diameter, int sides, int segments);
void generateSphere(OxPolyMesh* mesh, OxMap* uvs, float diameter, int sides, int segments);
void generateTorus(OxPolyMesh* mesh, OxMap* uvs, float majorDiameter, float minorDiameter, int sides, int segments);
