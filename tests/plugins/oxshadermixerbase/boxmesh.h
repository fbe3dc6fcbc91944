#pragma once

class OxPolyMesh;
class OxVec3;

namespace oxtest {

// An axis-aligned box from `min` to `max`: eight vertices and six quads,
// without normals or UVs.
OxPolyMesh* makeBoxMesh(const OxVec3& min, const OxVec3& max);

} // namespace oxtest
