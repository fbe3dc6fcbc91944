#pragma once

#include <initializer_list>

class OxPolyMesh;

namespace oxtest {

// Adds the face through `corners` (vertex indices) to `mesh`, which is being
// edited, in its active material and groups; with `withUVs` each corner takes
// the UV of its vertex's index. False when the mesh refuses the face.
bool addFace(OxPolyMesh& mesh, std::initializer_list<int> corners, bool withUVs = false);

} // namespace oxtest
