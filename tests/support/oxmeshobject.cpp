/*
 * Wraps a mesh and its materials in a shape, and the shape in an object that a node can take.
 */
#include "oxmeshobject.h"

#include "oxmaterial.h"
#include "oxmrmshape.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"

namespace oxtest {

OxObject* makeMeshObject(const QString& objectName, const QString& shapeName, OxPolyMesh* mesh,
                         std::initializer_list<OxMaterial*> materials)
{
    // A multi-resolution mesh goes into the shape that switches its levels.
    OxPolyShape* shape = qobject_cast<OxMRMMesh*>(mesh) ? new OxMRMShape(shapeName) : new OxPolyShape(shapeName);
    shape->setPolyMesh(mesh);
    // The order counts: a material's place in the list is the index that the mesh's faces name.
    for (OxMaterial* material : materials)
        shape->addMaterial(material);
    auto* object = new OxObject(objectName);
    object->addShape(shape);
    return object;
}

} // namespace oxtest
