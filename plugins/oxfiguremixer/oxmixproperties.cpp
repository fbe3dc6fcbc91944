/*
 * Gives properties a name that can be compared across figures, and finds, renames and merges by
 * it. getMixPropertyName supplies that name; renameMixProperty gathers the properties of the
 * owning node and refuses a name that another of them goes by. addScaledDeltas merges the offsets
 * of one morph into another, and the other helpers list modifiers and nodes or build figure
 * controls.
 */
#include "oxmixproperties.h"

#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxmixkeys.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxskeleton.h"
#include "oxwarpenmodifier.h"

#include <QtMath>

namespace {

// Scaled deltas this small move no vertex visibly.
constexpr float kNegligibleDelta = 0.001f;

// False for a null property and for one without an owner, since qobject_cast gives null for null.
template <class T> bool isOwnedBy(const OxProperty* property)
{
    return property && qobject_cast<T*>(property->getOwner());
}

} // namespace

OxNode* findControlNode(const OxProperty* property)
{
    for (OxElement* element = property ? property->getOwner() : nullptr; element; element = element->getElementParent())
        if (auto* node = qobject_cast<OxNode*>(element))
            return node;
    return nullptr;
}

bool isOwnedByMorph(const OxProperty* property)
{
    return isOwnedBy<OxMorph>(property);
}

bool isOwnedByNode(const OxProperty* property)
{
    return isOwnedBy<OxNode>(property);
}

bool isOwnedByWarpenModifier(const OxProperty* property)
{
    return isOwnedBy<OxWarpenModifier>(property);
}

bool isOwnedByPoserJoint(const OxProperty* property)
{
    return isOwnedBy<OxPoserJoint>(property);
}

QString getMixPropertyName(const OxProperty* property)
{
    if (!property)
        return QStringLiteral("Unknown");
    if (isOwnedByMorph(property) || isOwnedByWarpenModifier(property))
        return property->getOwner()->getName();
    return property->getName();
}

OxERCLink* findLinkFrom(const OxProperty* property, const OxProperty* driver)
{
    if (!property || !driver)
        return nullptr;
    // Controllers of other kinds come out of the cast as null and are passed over.
    for (OxPropertyController* controller : property->controllerList())
        if (auto* link = qobject_cast<OxERCLink*>(controller); link && link->getProperty() == driver)
            return link;
    return nullptr;
}

void collectNodeProperties(const OxNode* node, QList<OxProperty*>& properties)
{
    if (!node)
        return;
    properties += node->propertyList();
    const OxObject* object = node->getObject();
    if (!object)
        return;
    properties << object->getGeometryControl();
    for (int i = 0; i < object->getNumModifiers(); ++i) {
        OxModifier* modifier = object->getModifier(i);
        if (qobject_cast<OxMorph*>(modifier) || qobject_cast<OxWarpenModifier*>(modifier))
            properties << modifier->getValueChannel();
        else if (auto* joint = qobject_cast<OxPoserJoint*>(modifier))
            properties << joint->getBendControl();
    }
}

bool renameMixProperty(OxProperty* property, const QString& name)
{
    // A null property, or one with no node above it, leaves this list empty and is refused below
    // before it is dereferenced.
    QList<OxProperty*> others;
    collectNodeProperties(findControlNode(property), others);
    if (name.trimmed().isEmpty() || others.isEmpty() || isOwnedByWarpenModifier(property) || isOwnedByPoserJoint(property))
        return false;
    const bool ownedByMorph = isOwnedByMorph(property);
    if (!property->isUserProperty() && !ownedByMorph)
        return false;
    // Tested before the search for a clash, so asking for the name a property already has
    // succeeds.
    if (getMixPropertyName(property) == name)
        return true;
    for (const OxProperty* other : qAsConst(others))
        if (other != property && getMixPropertyName(other) == name)
            return false;
    if (ownedByMorph) {
        // Renaming a morph may rename its channel's label with it.
        const QString label = property->getLabel();
        property->getOwner()->setName(name);
        property->setLabel(label);
    } else {
        property->setName(name);
    }
    return true;
}

// The source must have deltas; a target without any starts from an empty set.
void addScaledDeltas(OxFigureMixerHub* hub, OxMorph* target, const OxMorph* source, double weight)
{
    if (!target->getDeltas())
        target->setDeltas(new OxMorphDeltas);
    OxMorphDeltas* into = target->getDeltas();
    const OxMorphDeltas* from = source->getDeltas();
    // Disconnected before the loop, so that the hub does not hear of each added offset; the
    // connections are not restored here.
    QObject::disconnect(from, nullptr, hub, nullptr);
    QObject::disconnect(into, nullptr, hub, nullptr);
    const float w = float(weight);
    for (int i = 0; i < from->getNumDeltas(); ++i) {
        const int count = into->getNumDeltas();
        const OxVec3 d = from->getDeltaVec(i) * w;
        // Judged after scaling and on all three axes: an offset of 0.004 is skipped at weight 0.2
        // (0.0008) and added at 0.5 (0.002).
        if (qAbs(d.x) < kNegligibleDelta && qAbs(d.y) < kNegligibleDelta && qAbs(d.z) < kNegligibleDelta)
            continue;
        // A new entry lands at the old count; another index is the entry the vertex already had,
        // and the offset is summed into it. With 3 entries present, 3 means a new one and 1 means
        // an existing one.
        const int j = into->addDelta(from->getDeltaIndex(i), d, true);
        if (j != count)
            into->setDelta(j, into->getDeltaVec(j) + d);
    }
}

QList<OxModifier*> modifierStack(const OxObject* object)
{
    QList<OxModifier*> stack;
    for (int i = 0; object && i < object->getNumModifiers(); ++i)
        stack << object->getModifier(i);
    return stack;
}

QList<OxNode*> nodesBaseLast(OxNode* base)
{
    QList<OxNode*> nodes;
    base->getNodeChildren(nodes, true);
    nodes << base;
    return nodes;
}

OxFloatProperty* makeFigureControl(const OxSkeleton* figure)
{
    auto* control = new OxFloatProperty(figure->getName(), true, false, 1.0f);
    control->setLabel(figure->getLabel());
    control->setMinMax(0.0f, 1.0f);
    // The range guides the dial without binding it: a value of 1.5 is kept and overdoes the
    // figure's share.
    control->setIsClamped(false);
    control->setPath(OxMixKeys::kFigureMixGroup);
    return control;
}

const OxNode& templateNode()
{
    // Built on the first call and shared by all later ones, hence const.
    static const OxNode node;
    return node;
}
