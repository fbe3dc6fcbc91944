/*
 * Chooses the nodes and float properties that poses deal with, and converts a node's transform
 * channels to and from vectors, quaternions and numbers. The gather functions build a fresh list
 * from the node's present state at each call, and keepVaryingProperties can then narrow a property
 * list to what differs between poses. No state is kept between calls.
 */
#include "oxstrindernodes.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxskeleton.h"
#include "oxstrinderkeys.h"
#include "oxstrindernodedata.h"
#include "oxstrinderpose.h"

namespace OxStrinderNodes {

namespace {
// Degrees to radians in single precision, as the stored rotations were made.
constexpr float kDegreesToRadians = float(0.017453292519943295);

// False for null and for nodes that are not bones, since the cast then gives null.
bool followsAnotherBone(const OxNode* node)
{
    const auto* bone = qobject_cast<const OxBone*>(node);
    return bone && bone->getFollowBone();
}
} // namespace

QList<OxNode*> gatherNodes(OxNode* node)
{
    QList<OxNode*> nodes;
    if (!node)
        return nodes;
    if (const auto* skeleton = qobject_cast<const OxSkeleton*>(node)) {
        QList<OxBone*> bones;
        skeleton->getAllBones(bones);
        for (OxBone* bone : qAsConst(bones))
            if (!bone->getFollowBone())
                nodes.append(bone);
    }
    // A skeleton is not a bone, so it passes this test and comes last, after its bones. A plain
    // node gives a list of one, and a following bone gives an empty list.
    if (!followsAnotherBone(node))
        nodes.append(node);
    return nodes;
}

QList<OxFloatProperty*> gatherProperties(OxNode* node)
{
    QList<OxFloatProperty*> properties;
    if (!node)
        return properties;
    if (const OxObject* object = node->getObject()) {
        for (int i = 0; i < object->getNumModifiers(); ++i)
            if (const auto* morph = qobject_cast<const OxMorph*>(object->getModifier(i)))
                properties.append(morph->getValueChannel());
    }
    for (int i = 0; i < node->getNumProperties(); ++i) {
        auto* property = qobject_cast<OxFloatProperty*>(node->getProperty(i));
        // Transform axes and scales are left out here because node data holds them in fields of
        // their own. The label test ignores case, so both "Scale" and "X scale" are dropped.
        if (property && property->getXYZInterest() == OxNumericProperty::NoInterest &&
            !property->getLabel().contains(OxStrinderKeys::kScaleWord, Qt::CaseInsensitive) && !property->isHidden() &&
            property->canAnimate())
            properties.append(property);
    }
    return properties;
}

void keepVaryingProperties(QList<OxFloatProperty*>& properties, const QList<OxStrinderPose*>& poses, int index)
{
    // Comparing with the first value found is enough, since values that all equal it also equal
    // each other. For 0.2, 0.2, 0.5 the third one returns true. The comparison is exact, so the
    // smallest difference counts. A pose without the data or the property is skipped, not taken as
    // zero.
    auto varies = [&poses, index](OxFloatProperty* property) {
        bool seen = false;
        double reference = 0.0;
        for (const OxStrinderPose* pose : poses) {
            const OxStrinderNodeData* data = pose->getNodeData(index);
            if (!data || !data->getPropertyValues().contains(property))
                continue;
            const double value = data->getPropertyValues().value(property);
            if (!seen) {
                seen = true;
                reference = value;
            } else if (value != reference) {
                return true;
            }
        }
        return false;
    };
    // The properties that remain keep their order.
    properties.erase(std::remove_if(properties.begin(), properties.end(), [&varies](OxFloatProperty* p) { return !varies(p); }),
                     properties.end());
}

OxVec3 rawPosition(const OxNode* node)
{
    return OxVec3(float(node->getXPosControl()->getRawValue()), float(node->getYPosControl()->getRawValue()),
                  float(node->getZPosControl()->getRawValue()));
}

OxQuat rawRotation(const OxNode* node)
{
    // The channels hold degrees and the quaternion is built from radians: 90 becomes about 1.5708.
    const OxVec3 radians(float(node->getXRotControl()->getRawValue()) * kDegreesToRadians,
                         float(node->getYRotControl()->getRawValue()) * kDegreesToRadians,
                         float(node->getZRotControl()->getRawValue()) * kDegreesToRadians);
    OxQuat rotation;
    // The same three angles give different rotations in different orders, so the node's own order
    // must go in with them.
    rotation.setValue(node->getRotationOrder(), radians);
    return rotation;
}

OxVec3 rawScale(const OxNode* node)
{
    return OxVec3(float(node->getXScaleControl()->getRawValue()), float(node->getYScaleControl()->getRawValue()),
                  float(node->getZScaleControl()->getRawValue()));
}

double rawGeneralScale(const OxNode* node)
{
    return node->getScaleControl()->getRawValue();
}

void setScale(OxNode* node, const OxVec3& scale, double generalScale)
{
    node->getXScaleControl()->setValue(scale.x);
    node->getYScaleControl()->setValue(scale.y);
    node->getZScaleControl()->setValue(scale.z);
    node->getScaleControl()->setValue(float(generalScale));
}

} // namespace OxStrinderNodes
