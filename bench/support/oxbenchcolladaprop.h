#pragma once

#include <QString>

class OxPolyShape;
class OxShape;

// The COLLADA benchmarks' prop: one shape on a node of the scene, written in
// the generic profile with the exporter's other defaults.
namespace OxBenchColladaProp {

// The grid the benchmarks write: side x side squares of two triangles each,
// with a texture coordinate per vertex, in `bands` rows of materials
// ("band0", ...); vertex (column, row) is at (column, row / 2, 0).
OxPolyShape* gridShape(int side, int bands);
// Puts `shape` into the scene on the node "grid" (object "grid_object").
void addToScene(OxShape* shape);
// Exports the scene to `path`; the exporter's result (0 when written).
unsigned exportGenericProfile(const QString& path);

} // namespace OxBenchColladaProp
