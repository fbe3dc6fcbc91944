#pragma once

#include <QString>

class OxScene;

namespace oxtest {

// Fills `scene` with a figure (skeleton, two bones with a bending joint), a
// prop with a material whose maps are set, morphs on both, keys, an ERC link,
// a light and a camera. `imageFolder` receives the map images.
void buildSampleScene(OxScene& scene, const QString& imageFolder);

// A canonical text of everything the scene stores (nodes, channels with keys
// and controllers, frames, objects, meshes, modifiers, materials, selection,
// time), for comparing two scenes value for value.
QString dumpScene(const OxScene& scene);

} // namespace oxtest
