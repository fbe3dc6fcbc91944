/*
 * Gathers properties from a list of nodes and runs one posing command over them. Both properties()
 * and apply() go through propertiesOf(), which picks a node's values by m_kind, so the listing and
 * the commands cover the same set. Nothing is cached: each call walks the nodes again. The node
 * pointers are held without ownership, so the nodes must outlive the use of this object.
 */
#include "oxnodevalues.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxpropertygrouptree.h"
#include "oxskeleton.h"

OxNodeValues::OxNodeValues(const QList<OxNode*>& nodes, Kind kind) : m_nodes(nodes), m_kind(kind) {}

QList<OxNode*> OxNodeValues::figureNodes(const OxSkeleton* figure)
{
    if (!figure)
        return {};
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    QList<OxNode*> nodes{const_cast<OxSkeleton*>(figure)};
    for (OxBone* bone : qAsConst(bones))
        nodes << bone;
    return nodes;
}

QList<OxFloatProperty*> OxNodeValues::transformChannels(const OxNode* node)
{
    return {node->getXPosControl(),   node->getYPosControl(),  node->getZPosControl(),  node->getXRotControl(),
            node->getYRotControl(),   node->getZRotControl(),  node->getScaleControl(), node->getXScaleControl(),
            node->getYScaleControl(), node->getZScaleControl()};
}

QList<OxProperty*> OxNodeValues::properties() const
{
    QList<OxProperty*> all;
    for (const OxNode* node : m_nodes)
        all << propertiesOf(node);
    return all;
}

QList<OxProperty*> OxNodeValues::propertiesOf(const OxNode* node) const
{
    const QList<OxFloatProperty*> transforms = transformChannels(node);
    if (m_kind == Transforms)
        return {transforms.cbegin(), transforms.cend()};
    // The group tree holds what the node shows, its morph channels included.
    QList<OxProperty*> shown;
    QList<const OxPropertyGroup*> groups{node->getPropertyGroups()};
    // Breadth-first walk: children join the end of the queue while groups are taken from the
    // front, so a group's properties come before those of its subgroups.
    while (!groups.isEmpty()) {
        const OxPropertyGroup* group = groups.takeFirst();
        shown << group->getProperties();
        for (const OxPropertyGroup* child = group->getFirstChild(); child; child = child->getNextSibling())
            groups << child;
    }
    if (m_kind == AllValues)
        return shown;
    QList<OxProperty*> morphs;
    for (OxProperty* property : qAsConst(shown)) {
        auto* value = qobject_cast<OxFloatProperty*>(property);
        // A value counts as a morph by exclusion: any floating-point property that is not one of
        // the ten transform channels, whatever group it is in.
        if (value && !transforms.contains(value))
            morphs << value;
    }
    return morphs;
}

void OxNodeValues::apply(Operation operation) const
{
    for (const OxNode* node : m_nodes)
        for (OxProperty* property : propertiesOf(node))
            apply(operation, property, node);
}

void OxNodeValues::apply(Operation operation, OxProperty* property, const OxNode* node)
{
    if (operation == Lock || operation == Unlock) {
        property->lock(operation == Lock);
        return;
    }
    auto* numeric = qobject_cast<OxNumericProperty*>(property);
    if (operation == ClearKeys) {
        if (numeric && !numeric->isLocked() && numeric->hasKeys())
            numeric->deleteAllKeys();
        return;
    }
    // Memorize and the limit switches work on locked values too; the lock is tested in Restore and
    // Zero.
    auto* value = qobject_cast<OxFloatProperty*>(property);
    if (!value)
        return;
    switch (operation) {
    case Memorize:
        value->memorize();
        break;
    case Restore:
        if (!value->isLocked())
            value->setDoubleValue(value->getMemorizedDoubleValue());
        break;
    case Zero:
        if (!value->isLocked()) {
            // A scale is a factor, so its neutral value is one; zero would collapse the node. The
            // node is passed along so that its four scale channels can be recognised by pointer.
            const bool scale = value == node->getScaleControl() || value == node->getXScaleControl() ||
                               value == node->getYScaleControl() || value == node->getZScaleControl();
            value->setDoubleValue(scale ? 1.0 : 0.0);
        }
        break;
    case LimitsOn:
    case LimitsOff:
        value->setIsClamped(operation == LimitsOn);
        break;
    default:
        break;
    }
}
