/*
 * Builds a subdivision shape from a poly shape and can put it into the node's object as the
 * current one. convertToSubD finds the poly shape and leaves the building to fromPolyShape.
 */
#include "oxsubdshape.h"

#include "oxenumproperty.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"

OxSubDShape::OxSubDShape(const QString& name) : OxShape(name) {}

OxSubDShape* OxSubDShape::fromPolyShape(const OxPolyShape& shape, int level)
{
    const OxPolyMesh* mesh = shape.getPolyMesh();
    if (!mesh)
        return nullptr;
    OxSubDMesh* control = OxSubDMesh::fromPolyMesh(*mesh);
    control->setSubdivisionLevel(level);
    auto* subd = new OxSubDShape(shape.getName() + QStringLiteral("_subd"));
    subd->setLabel(shape.getLabel() + QStringLiteral(" (Subdivided)"));
    subd->setSubDMesh(control);
    QList<OxMaterial*> materials;
    shape.getAllMaterials(materials);
    // Added in the source's order, since the copied facets select materials by position.
    for (OxMaterial* material : qAsConst(materials))
        subd->addMaterial(material);
    return subd;
}

OxSubDShape* OxSubDShape::convertToSubD(OxNode* node, int level)
{
    OxObject* object = node ? node->getObject() : nullptr;
    // A current shape that is already an OxSubDShape fails this cast, so it isn't converted again.
    auto* poly = object ? qobject_cast<OxPolyShape*>(object->getCurrentShape()) : nullptr;
    OxSubDShape* subd = poly ? fromPolyShape(*poly, level) : nullptr;
    if (!subd)
        return nullptr;
    object->getGeometryControl()->setValue(object->addShape(subd));
    return subd;
}
