/*
 * Turns rigging values into sums of links, one term per figure. prepareRigProperties runs first
 * and makes the base's own values terms of the base control; blendRigProperties then adds the
 * terms of one further figure at a time. Both pick their properties through a RigSelection taken
 * from the base element, so the two passes treat the same set.
 */
#include "oxrigblend.h"

#include "oxfloatproperty.h"
#include "oxmixlinks.h"
#include "oxnode.h"
#include "oxposerbendparam.h"
#include "oxposerjointparam.h"
#include "oxposerjointsphere.h"
#include "oxpropertygrouptree.h"
#include "oxweightmap.h"

#include <QList>

namespace {

// The properties of one element that a blend handles.
struct RigSelection {
    QList<OxProperty*> properties;
    const OxProperty* excluded = nullptr;
    bool bend = false;

    // A rigging float property the blend links.
    OxFloatProperty* blended(OxProperty* property) const
    {
        auto* value = qobject_cast<OxFloatProperty*>(property);
        return value && value->isRigProperty() && property != excluded ? value : nullptr;
    }
    // Bend angles in radians blend the short way round.
    bool takesWholeTurns(const OxProperty* property) const
    {
        // The test ignores case and finds the word anywhere in the name; outside bend parameters
        // no property qualifies.
        const QString name = property->getName().toLower();
        return bend && (name.contains(QLatin1String("static")) || name.contains(QLatin1String("dynamic")));
    }
};

// Null when the parameter has no weight map 0; nothing is excluded then.
OxFloatProperty* strengthOfFirstMap(const OxPoserJointParam* param)
{
    const OxWeightMap* map = param->getWeightMap(0);
    return map ? map->getStrengthController() : nullptr;
}

RigSelection selectJointParam(OxPoserJointParam* param)
{
    RigSelection selection;
    param->getRiggingProperties(selection.properties, false);
    selection.excluded = strengthOfFirstMap(param);
    selection.bend = qobject_cast<OxPoserBendParam*>(param) != nullptr;
    return selection;
}

RigSelection selectNode(const OxNode* node)
{
    RigSelection selection;
    selection.properties = node->privatePropertyList();
    return selection;
}

} // namespace

void prepareRigProperties(OxElement* element, OxFloatProperty* control)
{
    RigSelection selection;
    if (const auto* node = qobject_cast<OxNode*>(element)) {
        selection = selectNode(node);
    } else if (auto* param = qobject_cast<OxPoserJointParam*>(element)) {
        selection = selectJointParam(param);
        // Source and target are the same sphere, as with the plain values below: the base
        // contributes its own.
        rigJointSphere(param->getDynamicSphere(), param->getDynamicSphere(), control);
        rigJointSphere(param->getStaticSphere(), param->getStaticSphere(), control);
        // Left out of the links by the selection, so it is set directly.
        if (OxFloatProperty* strength = strengthOfFirstMap(param))
            strength->setValue(1.0f);
    }
    // The whole-turn rule of bend angles turns a figure's value towards the
    // base figure's; the base figure's own values stay as they are.
    for (OxProperty* property : qAsConst(selection.properties))
        if (OxFloatProperty* value = selection.blended(property))
            rigLinkFromValue(value, value, control);
}

// With a base value of 10 at control 1 and a figure value of 20 at control 0.5, the property reads
// 10 + 10 = 20. This holds only after the base was prepared, when its own value has become a link.
// Null elements and elements of different kinds change nothing.
void blendRigProperties(OxElement* figureElement, OxElement* baseElement, OxFloatProperty* control, const QString& baseName)
{
    if (!figureElement || !baseElement)
        return;
    RigSelection selection;
    if (const auto* node = qobject_cast<OxNode*>(baseElement)) {
        if (!qobject_cast<OxNode*>(figureElement))
            return;
        selection = selectNode(node);
    } else if (auto* base = qobject_cast<OxPoserJointParam*>(baseElement)) {
        const auto* figure = qobject_cast<OxPoserJointParam*>(figureElement);
        if (!figure || figure->type() != base->type())
            return;
        selection = selectJointParam(base);
        // Matrices stay on only while every figure blended so far uses them; angles and bulges
        // below go on as soon as one figure does.
        base->setApplyMatrices(base->applyMatrices() && figure->applyMatrices());
        rigJointSphere(figure->getDynamicSphere(), base->getDynamicSphere(), control);
        rigJointSphere(figure->getStaticSphere(), base->getStaticSphere(), control);
        auto* baseBend = qobject_cast<OxPoserBendParam*>(base);
        if (const auto* figureBend = qobject_cast<const OxPoserBendParam*>(figure); baseBend && figureBend) {
            baseBend->setApplyAngles(baseBend->applyAngles() || figureBend->applyAngles());
            baseBend->setApplyBulges(baseBend->applyBulges() || figureBend->applyBulges());
        }
    }
    const OxPropertyGroupTree* figureGroups = figureElement->getPrivatePropertyGroups();
    for (OxProperty* property : qAsConst(selection.properties)) {
        OxFloatProperty* target = selection.blended(property);
        // Looked up by the base property's group path; a figure without that group adds no term.
        const OxPropertyGroup* group = target ? figureGroups->findChild(target->getPath()) : nullptr;
        if (!group)
            continue;
        // Every property of the name in the group adds its term.
        for (OxProperty* candidate : group->getProperties()) {
            auto* source = qobject_cast<OxFloatProperty*>(candidate);
            if (!source || source->getName() != target->getName())
                continue;
            // A base angle of 3.0 and a figure angle of -3.0 lie 6.0 apart, but one whole turn
            // more makes the latter about 3.28, only 0.28 away.
            if (selection.takesWholeTurns(source))
                rigLinkNearestTurn(source, target, control, baseName);
            else
                rigLinkFromValue(source, target, control);
        }
    }
}
