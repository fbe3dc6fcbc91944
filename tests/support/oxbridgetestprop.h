#pragma once

#include <QString>

class OxMaterial;
class OxNode;
class OxTexture;

namespace oxtest {

// A prop "Test Prop" of eight vertices, each with its UV, for the bridges'
// records: material 0 holds a quad and a pentagon, material 1 two triangles,
// and one triangle names a material index the shape does not have. The node
// owns everything.
OxNode* makeBridgeTestProp(OxMaterial* first, OxMaterial* second);
// The texture of a 4 x 4 PNG image written at `path` in `color`.
OxTexture* writeImageMap(const QString& path, unsigned int color);

} // namespace oxtest
