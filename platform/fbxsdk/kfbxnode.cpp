/*
 * Keeps the scene tree consistent and computes a node's global transform from it. Links run both
 * ways, between parent and child and between node and attribute, so each change updates both ends,
 * and forget clears them when an object is destroyed. Translation, rotation, scaling, limits and
 * inherit type live in the properties declared by create, while pivots, materials and takes are
 * plain members.
 */
#include "kfbxnode.h"

#include "kfbxnodeattribute.h"
#include "kfbxsdkmanager.h"
#include "kfbxsurfacephong.h"

KFbxNode* KFbxNode::create(KFbxSdkManager* manager, const QString& name)
{
    auto* node = manager->adopt(new KFbxNode(manager, name));
    // The accessors below look these properties up by name on every call, so a name changed here
    // must change there too; a setter whose name is not found has no effect.
    node->declareProperty(KFbxPropertyDefinition::vector("Lcl Translation", 0, 0, 0, "Lcl Translation|", true));
    node->declareProperty(KFbxPropertyDefinition::vector("Lcl Rotation", 0, 0, 0, "Lcl Rotation|", true));
    node->declareProperty(KFbxPropertyDefinition::vector("Lcl Scaling", 1, 1, 1, "Lcl Scaling|", true));
    node->declareProperty(KFbxPropertyDefinition::of("RotationActive", KFbxPropertyDefinition::Bool, false));
    node->declareProperty(KFbxPropertyDefinition::of("InheritType", KFbxPropertyDefinition::Enum, int(eINHERIT_RSrs)));
    node->declareProperty(KFbxPropertyDefinition::vector("RotationMin", 0, 0, 0));
    node->declareProperty(KFbxPropertyDefinition::vector("RotationMax", 0, 0, 0));
    return node;
}

// Children of a destroyed parent become roots, and a destroyed material or child moves the later
// ones down by one index.
void KFbxNode::forget(KFbxObject* gone)
{
    KFbxObject::forget(gone);
    if (gone == attribute)
        attribute = nullptr;
    if (gone == parent)
        parent = nullptr;
    dropFrom(children, gone);
    dropFrom(materials, gone);
}

void KFbxNode::setNodeAttribute(KFbxNodeAttribute* newAttribute)
{
    // The old attribute is released first. If the same attribute is set again, its link is cleared
    // here and restored at the end.
    if (attribute)
        attribute->node = nullptr;
    // Taking the attribute from its former node keeps two nodes from pointing to one attribute.
    if (newAttribute && newAttribute->node && newAttribute->node != this)
        newAttribute->node->attribute = nullptr;
    attribute = newAttribute;
    if (attribute)
        attribute->node = this;
}

bool KFbxNode::addChild(KFbxNode* child)
{
    if (!child)
        return false;
    // The walk starts at this node, so adding a node to itself is refused as well as adding one of
    // its ancestors. Without it, getGlobalDefaultPosition could recurse forever.
    for (const KFbxNode* ancestor = this; ancestor; ancestor = ancestor->parent)
        if (ancestor == child)
            return false;
    // This must come before the new parent is set, because removeChild clears it. A node that is
    // already a child here moves to the end of the list.
    if (child->parent)
        child->parent->removeChild(child);
    child->parent = this;
    children.append(child);
    return true;
}

void KFbxNode::removeChild(KFbxNode* child)
{
    // The parent is cleared only if the node really was in this list, so a child of another node
    // keeps its link.
    if (child && children.removeAll(child) > 0)
        child->parent = nullptr;
}

KFbxVector4 KFbxNode::vectorProperty(const char* propertyName) const
{
    // findProperty is not const, but the property is only read here.
    return const_cast<KFbxNode*>(this)->findProperty(QLatin1String(propertyName)).getDouble3();
}

void KFbxNode::setVectorProperty(const char* propertyName, const KFbxVector4& value)
{
    findProperty(QLatin1String(propertyName)).set(value);
}

void KFbxNode::setDefaultT(const KFbxVector4& translation)
{
    setVectorProperty("Lcl Translation", translation);
}

void KFbxNode::setDefaultR(const KFbxVector4& rotation)
{
    setVectorProperty("Lcl Rotation", rotation);
}

void KFbxNode::setDefaultS(const KFbxVector4& scaling)
{
    setVectorProperty("Lcl Scaling", scaling);
}

KFbxVector4 KFbxNode::getDefaultT() const
{
    return vectorProperty("Lcl Translation");
}

KFbxVector4 KFbxNode::getDefaultR() const
{
    return vectorProperty("Lcl Rotation");
}

KFbxVector4 KFbxNode::getDefaultS() const
{
    return vectorProperty("Lcl Scaling");
}

KFbxXMatrix KFbxNode::getGlobalDefaultPosition() const
{
    const PivotSet& source = pivots[eSOURCE_SET];
    KFbxXMatrix turn = KFbxXMatrix::rotation(getDefaultR(), source.rotationOrder);
    // Readers turn an active node by its pre- and post-rotation too, both in XYZ order, about the rotation pivot.
    if (getRotationActive())
        turn = KFbxXMatrix::rotation(source.preRotation, 0) * turn * KFbxXMatrix::rotation(source.postRotation, 0).inverse();
    // The rightmost factor acts first, so scaling is about the node's origin and the turn about
    // the pivot. With pivot (1, 0, 0), no translation, unit scaling and a half turn about Z, the
    // origin goes to (-1, 0, 0), then (1, 0, 0), then (2, 0, 0).
    const KFbxVector4 pivot = source.rotationPivot;
    const KFbxXMatrix local = KFbxXMatrix::translation(getDefaultT()) * KFbxXMatrix::translation(pivot) * turn *
                              KFbxXMatrix::translation(KFbxVector4(-pivot[0], -pivot[1], -pivot[2])) *
                              KFbxXMatrix::fromTRS(KFbxVector4(0, 0, 0), KFbxVector4(0, 0, 0), getDefaultS());
    return parent ? parent->getGlobalDefaultPosition() * local : local;
}

void KFbxNode::setTransformationInheritType(ETransformInheritType type)
{
    findProperty(QStringLiteral("InheritType")).set(int(type));
}

KFbxNode::ETransformInheritType KFbxNode::getTransformationInheritType() const
{
    return ETransformInheritType(const_cast<KFbxNode*>(this)->findProperty(QStringLiteral("InheritType")).getInt());
}

void KFbxNode::setRotationActive(bool active)
{
    findProperty(QStringLiteral("RotationActive")).set(active);
}

bool KFbxNode::getRotationActive() const
{
    return const_cast<KFbxNode*>(this)->findProperty(QStringLiteral("RotationActive")).getBool();
}

void KFbxNode::setRotationOrder(EPivotSet set, int order)
{
    // A refused order leaves the previous one in place.
    if (order >= 0 && order <= 5)
        pivots[set].rotationOrder = order;
}

// The limits are only stored; getGlobalDefaultPosition does not clamp the rotation to them.
void KFbxNode::setRotationLimits(const KFbxVector4& minimum, const KFbxVector4& maximum)
{
    setVectorProperty("RotationMin", minimum);
    setVectorProperty("RotationMax", maximum);
}

KFbxVector4 KFbxNode::getRotationMin() const
{
    return vectorProperty("RotationMin");
}

KFbxVector4 KFbxNode::getRotationMax() const
{
    return vectorProperty("RotationMax");
}

int KFbxNode::addMaterial(KFbxSurfacePhong* material)
{
    if (!material)
        return -1;
    const int existing = materials.indexOf(material);
    if (existing >= 0)
        return existing;
    materials.append(material);
    return materials.size() - 1;
}

bool KFbxNode::createTakeNode(const QString& take)
{
    // False has two meanings: an empty name changes nothing, while a known take still becomes the
    // current one below.
    if (take.isEmpty())
        return false;
    const bool isNew = !takes.contains(take);
    if (isNew)
        takes.append(take);
    currentTake = take;
    return isNew;
}

bool KFbxNode::setCurrentTakeNode(const QString& take)
{
    // An unknown take leaves the current one unchanged.
    if (!takes.contains(take))
        return false;
    currentTake = take;
    return true;
}
