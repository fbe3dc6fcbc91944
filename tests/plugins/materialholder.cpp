/*
 * Builds a shape, an object and a node around the material from the inside out, each handed to the
 * next by pointer.
 */
#include "materialholder.h"

#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"

namespace oxtest {

OxNode* materialHolder(OxMaterial* material)
{
    auto* shape = new OxPolyShape(QStringLiteral("shape"));
    shape->addMaterial(material);
    auto* object = new OxObject(QStringLiteral("holder"));
    object->addShape(shape);
    auto* node = new OxNode(QStringLiteral("holder"));
    node->setObject(object);
    return node;
}

} // namespace oxtest
