#include "oxmeshobject.h"

#include "oxmaterial.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"

namespace oxtest {

OxObject* makeMeshObject(const QString& objectName, const QString& shapeName, OxPolyMesh* mesh,
                         std::initializer_list<OxMaterial*> materials)
{
    auto* shape = new OxPolyShape(shapeName);
    shape->setPolyMesh(mesh);
    for (OxMaterial* material : materials)
        shape->addMaterial(material);
    auto* object = new OxObject(objectName);
    object->addShape(shape);
    return object;
}

} // namespace oxtest
