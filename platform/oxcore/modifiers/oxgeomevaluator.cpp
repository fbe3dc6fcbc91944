#include "oxgeomevaluator.h"

#include "oxapp.h"
#include "oxmodifier.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxshape.h"
#include "oxvertexmesh.h"

OxVertexMesh* OxGeomEvaluator::evaluate(const OxNode& node, OxTime time)
{
    const OxObject* object = node.getObject();
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    const OxVertexMesh* base = shape ? shape->getEvaluationGeometry() : nullptr;
    if (!base)
        return nullptr;
    OxVertexMesh* mesh = base->clone();
    for (int i = 0; i < object->getNumModifiers(); ++i) {
        const OxModifier* modifier = object->getModifier(i);
        if (modifier->deformsToWorld())
            continue;
        if (modifier->apply(*mesh, node, time) != 0 && oxApp)
            oxApp->log(QStringLiteral("Modifier %1 does not fit the geometry of %2").arg(modifier->getName(), node.getName()));
    }
    toWorld(*mesh, node, time);
    return mesh;
}

void OxGeomEvaluator::toWorld(OxVertexMesh& mesh, const OxNode& node, OxTime time)
{
    const OxObject* object = node.getObject();
    for (int i = 0; object && i < object->getNumModifiers(); ++i) {
        const OxModifier* modifier = object->getModifier(i);
        if (modifier->deformsToWorld()) {
            modifier->apply(mesh, node, time);
            return;
        }
    }
    mesh.transform(node.getWSTransform(time));
}
