#pragma once

#include <QString>

class OxScene;

namespace oxtest {

// Fills `scene` with a figure (skeleton, two bones with a bending joint), a
// prop with a material whose maps are set, morphs on both, keys, an ERC link,
// a light and a camera. `imageFolder` receives the map images.
void buildSampleScene(OxScene& scene, const QString& imageFolder);

// Builds the sample scene with its images in `folder` and saves it there as
// "sample.kys", whose path goes to `path`. Fatal failures end the helper:
// call it inside ASSERT_NO_FATAL_FAILURE.
void saveSampleScene(const QString& folder, QString& path);

// Clears the open scene and loads the sample scene saved in `folder` into it.
// Fatal failures end the helper: call it inside ASSERT_NO_FATAL_FAILURE.
void loadSampleScene(const QString& folder);

// A canonical text of everything the scene stores (nodes, channels with keys
// and controllers, frames, objects, meshes, modifiers, materials, selection,
// time), for comparing two scenes value for value.
QString dumpScene(const OxScene& scene);

} // namespace oxtest
