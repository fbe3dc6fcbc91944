#pragma once

#include <QString>

class OxShape;

// The COLLADA benchmarks' prop: one shape on a node of the scene, written in
// the generic profile with the exporter's other defaults.
namespace OxBenchColladaProp {

// Puts `shape` into the scene on the node "grid" (object "grid_object").
void addToScene(OxShape* shape);
// Exports the scene to `path`; the exporter's result (0 when written).
unsigned exportGenericProfile(const QString& path);

} // namespace OxBenchColladaProp
