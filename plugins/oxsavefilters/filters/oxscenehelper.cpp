/*
 * Lets scripts name, find and extend scene items. Both kinds of unique name go through one
 * numbering routine, which is handed its own test for taken names. Property lookup is layered:
 * createLink calls findControlProperty, which walks a node's group tree through the recursive
 * findPropertyInGroup. The helper keeps no state between calls, so its slots need no set order;
 * failed lookups and creations come back as null.
 */
#include "oxscenehelper.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxmessagebox.h"
#include "oxmodifier.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnumericproperty.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxpropertygrouptree.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtarray.h"

#include <functional>

namespace {

// The first "<base><separator><n>" from n = 2 that `taken` refuses, where
// the base is `name` without a numeric last part.
QString oxNumberedName(const QString& name, QChar separator, const std::function<bool(const QString&)>& taken)
{
    // Even an empty name splits into one part, so last() is valid. The number test also accepts
    // forms such as "2.5" or "1e3". With '_' as separator "Smile_7" has the base "Smile", and
    // counting starts again at 2, so "Smile_2" is tried first, not "Smile_8".
    QStringList parts = name.split(separator);
    bool numeric = false;
    parts.last().toDouble(&numeric);
    QString base = name;
    if (numeric) {
        parts.removeLast();
        base = parts.join(separator);
    }
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1%2%3").arg(base).arg(separator).arg(n);
        if (!taken(candidate))
            return candidate;
    }
}

bool oxIsLabelTaken(const QString& label)
{
    // Without a scene no label counts as taken, so setUniqueName then uses the name unchanged.
    return oxScene && oxScene->findNodeByLabel(label);
}

// The top-most selected node on the way from `bone` up to its figure.
OxNode* oxTopSelectedAncestor(OxNode* bone)
{
    // An unselected node doesn't end the climb: if a hand and its shoulder are selected but not
    // the forearm between them, the hand gives the shoulder. The figure is itself tested before
    // the loop stops there. A bone with no selected ancestor gives itself.
    OxNode* top = bone;
    for (OxNode* node = bone->getNodeParent(); node; node = node->getNodeParent()) {
        if (node->isSelected())
            top = node;
        if (qobject_cast<OxSkeleton*>(node))
            break;
    }
    return top;
}

} // namespace

OxSceneHelper::OxSceneHelper() : QObject(nullptr) {}

void OxSceneHelper::setUniqueName(OxNode* node, const QString& sName)
{
    if (!node)
        return;
    node->setName(oxIsLabelTaken(sName) ? oxNumberedName(sName, QLatin1Char(' '), oxIsLabelTaken) : sName);
}

QString OxSceneHelper::getUniqueMorphName(OxNode* node, const QString& name)
{
    const OxObject* object = node ? node->getObject() : nullptr;
    if (!object)
        return QString();
    const auto taken = [object](const QString& candidate) { return object->findModifier(candidate) != nullptr; };
    return taken(name) ? oxNumberedName(name, QLatin1Char('_'), taken) : name;
}

QObjectList OxSceneHelper::collectNodes(bool selected, bool recurse, bool fromRoot)
{
    QObjectList nodes;
    if (!oxScene)
        return nodes;
    if (selected && oxScene->getNumSelectedNodes() == 0) {
        OxMessageBox::warning(oxApp ? oxApp->getDialogParent() : nullptr, QStringLiteral("Selection Error"),
                              QStringLiteral("This action requires an item within the scene to be selected."));
        return nodes;
    }
    const int count = selected ? oxScene->getNumSelectedNodes() : oxScene->getNumNodes();
    for (int i = 0; i < count; ++i) {
        OxNode* node = selected ? oxScene->getSelectedNode(i) : oxScene->getNode(i);
        if (qobject_cast<OxBone*>(node)) {
            // `fromRoot` wins when both flags are set. Several bones can map to one node here,
            // which the test below keeps as a single entry at its first position; that test also
            // drops a null skeleton.
            if (fromRoot)
                node = node->getSkeleton();
            else if (recurse)
                node = oxTopSelectedAncestor(node);
        }
        if (node && !nodes.contains(node))
            nodes.append(node);
    }
    return nodes;
}

OxProperty* OxSceneHelper::findPropertyInGroup(const QString& propertyName, OxPropertyGroup* group, bool traverse, bool recurse,
                                               bool nameLabelMatch)
{
    // Depth first: a group's own properties, then its child groups, then the next sibling. Without
    // `traverse` the loop ends after one group, on the levels below as well.
    for (; group; group = traverse ? group->getNextSibling() : nullptr) {
        for (OxProperty* property : group->getProperties()) {
            // This test comes before the name test, so a property whose label equals the name is
            // passed over even when its name matches too. createLink passes true to keep such
            // properties.
            if (!nameLabelMatch && property->getLabel() == propertyName)
                continue;
            const auto* modifier = qobject_cast<OxModifier*>(property->getOwner());
            if (property->getName() == propertyName || (modifier && modifier->getName() == propertyName))
                return property;
        }
        if (recurse) {
            if (OxProperty* hit = findPropertyInGroup(propertyName, group->getFirstChild(), traverse, recurse, nameLabelMatch))
                return hit;
        }
    }
    return nullptr;
}

OxProperty* OxSceneHelper::findControlProperty(const QString& propertyName, OxNode* node, bool recurse, bool nameLabelMatch)
{
    if (!node)
        return nullptr;
    // Starts below the root of the element's group tree and sets both `traverse` and `recurse`, so
    // all groups under it are searched. The `recurse` of findControlProperty itself decides only
    // whether a figure's bones follow.
    const auto searchGroupsOf = [&](const OxElement* element) {
        return findPropertyInGroup(propertyName, element->getPropertyGroups()->getFirstChild(), true, true, nameLabelMatch);
    };
    if (OxProperty* hit = searchGroupsOf(node))
        return hit;
    const auto* figure = qobject_cast<OxSkeleton*>(node);
    if (!recurse || !figure)
        return nullptr;
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (const OxBone* bone : bones) {
        if (OxProperty* hit = searchGroupsOf(bone))
            return hit;
    }
    return nullptr;
}

OxMorph* OxSceneHelper::createMorph(OxNode* bone, const QString& name, const QVariantList& deltas, bool overwrite)
{
    OxObject* object = bone ? bone->getObject() : nullptr;
    if (!object)
        return nullptr;
    OxModifier* existing = object->findModifier(name);
    OxMorph* morph = qobject_cast<OxMorph*>(existing);
    // `overwrite` applies to morphs alone: a modifier of another kind with this name makes the
    // call fail whatever the flag says.
    if (existing && (!overwrite || !morph))
        return nullptr;
    if (!morph) {
        morph = new OxMorph;
        morph->setName(name);
        // Stays -1 for a node that is not a bone, since no joint is looked up for it.
        int jointIndex = -1;
        if (qobject_cast<OxBone*>(bone))
            OxPoserJoint::findJoint(bone, &jointIndex);
        object->addModifier(morph, jointIndex);
    }
    if (!morph->getDeltas())
        morph->setDeltas(new OxMorphDeltas);
    // Emptied first, so that refilling an existing morph replaces its deltas and doesn't add to
    // them.
    morph->getDeltas()->removeAllDeltas();

    OxTArray<int> indices;
    OxTArray<OxVec3> offsets;
    for (const QVariant& element : deltas) {
        const QVariantList entries = element.toList();
        // An entry without exactly four values is left out of both arrays, which keeps them in
        // step. [12, 0, 0.5, 0] adds index 12 and offset (0, 0.5, 0).
        if (entries.size() != 4)
            continue;
        indices.add(entries.at(0).toInt());
        offsets.add(OxVec3(entries.at(1).toFloat(), entries.at(2).toFloat(), entries.at(3).toFloat()));
    }
    morph->getDeltas()->addDeltas(indices, offsets, false);
    return morph;
}

OxERCLink* OxSceneHelper::createLink(OxNode* bone, const QString& propertyName, OxNode* controlBone,
                                     const QString& controllerName, int type, double scalar, double addend)
{
    auto* driven = qobject_cast<OxNumericProperty*>(findControlProperty(propertyName, bone, false, true));
    auto* driver = qobject_cast<OxNumericProperty*>(findControlProperty(controllerName, controlBone, false, true));
    if (!driven || !driver)
        return nullptr;
    OxERCLink* link = nullptr;
    // A link is reused only if both its driving property and its type match; then just the addend
    // and scalar change. The same driver with another type gets a second link.
    for (int i = 0; i < driven->getNumControllers() && !link; ++i) {
        auto* candidate = qobject_cast<OxERCLink*>(driven->getController(i));
        if (candidate && candidate->getProperty() == driver && candidate->getType() == type)
            link = candidate;
    }
    if (!link) {
        link = new OxERCLink;
        // A link that would make either property depend on itself is refused.
        if (!link->setProperty(driver) || !driven->insertController(link, -1)) {
            delete link;
            return nullptr;
        }
        link->setType(type);
    }
    link->setAddend(float(addend));
    link->setScalar(float(scalar));
    return link;
}
