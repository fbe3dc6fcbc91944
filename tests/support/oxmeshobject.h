#pragma once

#include <QString>
#include <initializer_list>

class OxMaterial;
class OxObject;
class OxPolyMesh;

namespace oxtest {

// An object of that name holding one shape of that name, which shows the
// mesh in the materials, one a material index (a multi-resolution mesh in
// a shape with its level control); the object owns them all.
OxObject* makeMeshObject(const QString& objectName, const QString& shapeName, OxPolyMesh* mesh,
                         std::initializer_list<OxMaterial*> materials);

} // namespace oxtest
