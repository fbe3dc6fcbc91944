#pragma once

class OxPolyMesh;
class OxVec3;

namespace oxtest {

// A sphere of `radius` around `centre`: a vertex at each pole and `rings` - 1
// rings of `steps` vertices, joined by `steps` triangles at each pole and
// quads between the rings (rings * steps faces in all), without normals or UVs.
OxPolyMesh* makeSphereMesh(int rings, int steps, float radius, const OxVec3& centre);

} // namespace oxtest
