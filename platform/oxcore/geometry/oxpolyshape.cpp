/*
 * Turns one face group into a shape of its own; null without a mesh or for an unknown group.
 */
#include "oxpolyshape.h"

#include "oxmaterial.h"

OxPolyShape::OxPolyShape(const QString& name) : OxShape(name) {}

OxPolyShape* OxPolyShape::createShapeFromGroup(const QString& group) const
{
    const OxPolyMesh* mesh = getPolyMesh();
    OxTSimpleArray<int> vertexMap;
    OxPolyMesh* part = mesh ? mesh->createMeshFromGroup(group, vertexMap) : nullptr;
    if (!part)
        return nullptr;
    auto* shape = new OxPolyShape(group);
    shape->setPolyMesh(part);
    QList<OxMaterial*> materials;
    // Facets keep their material indices, so the whole list is passed on in its order.
    getAllMaterials(materials);
    for (OxMaterial* material : qAsConst(materials))
        shape->addMaterial(material);
    return shape;
}
