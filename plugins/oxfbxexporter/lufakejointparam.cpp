/*
 * Holds a list of per-vertex weights supplied by the exporter and hands them out in the signed
 * 16-bit form of a joint parameter's weight map. The constructor picks the driver's rotation
 * channel and sizes the list to the node's geometry; the weights set later reach callers through
 * updateWeights, which ignores the node and geometry passed to it.
 */
#include "lufakejointparam.h"

#include "oxnode.h"
#include "oxobject.h"
#include "oxshape.h"
#include "oxvertexmesh.h"

namespace {

OxFloatProperty* rotationChannel(const OxNode* bone, int axis)
{
    if (!bone)
        return nullptr;
    switch (axis) {
    case OxPoserJointParam::XAxis:
        return bone->getXRotControl();
    case OxPoserJointParam::YAxis:
        return bone->getYRotControl();
    case OxPoserJointParam::ZAxis:
        return bone->getZRotControl();
    default:
        return nullptr;
    }
}

QString axisName(int axis)
{
    static const char* const names[] = {"X", "Y", "Z", "XY", "XZ", "YZ"};
    return axis >= 0 && axis < 6 ? QLatin1String(names[axis]) : QStringLiteral("<unknown>");
}

const OxVertexMesh* geometryOf(const OxNode* node)
{
    const OxObject* object = node ? node->getObject() : nullptr;
    const OxShape* shape = object ? object->getCurrentShape() : nullptr;
    return shape ? shape->getGeometry() : nullptr;
}

} // namespace

LuFakeJointParam::LuFakeJointParam(OxNode* driver, OxNode* node, int axis)
    : OxPoserJointParam(rotationChannel(driver, axis), axis), node(node)
{
    setName(QStringLiteral("fakeJoint-Rot-") + axisName(axis));
    const OxVertexMesh* geometry = geometryOf(node);
    weights.fill(0.0f, geometry ? geometry->getNumVertices() : 0);
}

void LuFakeJointParam::setAllWeights(float value)
{
    weights.fill(value);
}

void LuFakeJointParam::updateWeights(QVector<qint16>& weightMap, const OxNode*, const OxVertexMesh*)
{
    const OxVertexMesh* geometry = geometryOf(node);
    weightMap.fill(0, geometry ? geometry->getNumVertices() : 0);
    // Weights are clamped to 0..1 and the fraction is cut off: 0.5 gives 16383.5 and is stored as
    // 16383. Vertices past the end of the list keep 0.
    for (int i = 0; i < weightMap.size() && i < weights.size(); ++i)
        weightMap[i] = qint16(qBound(0.0f, weights[i], 1.0f) * 32767.0f);
}
