/*
 * Turns a plain figure into the base of a mix in two stages. First the skeleton receives the mix
 * properties and the hub; then its nodes are walked, and links from those properties are laid onto
 * morphs, deformers, joint weight maps and node properties. The walk also connects changes of
 * objects and morphs to the hub's update request. The properties have to come first, because every
 * link needs its driver to exist.
 */
#include "oxmixbase.h"

#include "oxapp.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxmixkeys.h"
#include "oxmixlinks.h"
#include "oxmixmorphs.h"
#include "oxmixproperties.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxrigblend.h"
#include "oxskeleton.h"
#include "oxwarpenmodifier.h"
#include "oxweightmap.h"

#include <QList>

namespace {

// The properties of the mix base a preparation links its nodes to.
struct MixBase {
    OxFigureMixerHub* hub;
    OxFloatProperty* control;
    OxEnumProperty* mixType;
    OxFloatProperty* mixTypeInverse;
    QString name;
};

void appendTimesLink(OxProperty* target, OxNumericProperty* driver)
{
    insertLink(target, new OxERCLink(OxERCLink::Times, driver, 1.0f, 0.0f), -1);
}

// Map 0 of the parameter acts with "Joint Params", a detached copy of it and
// every other map with "Vertex Weights".
void prepareJointParam(const MixBase& mix, OxPoserJointParam* param)
{
    // The copy is taken before the strengths are linked below, so it starts with a plain strength
    // of 1. Without a map 0 there is nothing to copy.
    if (const OxWeightMap* first = param->getWeightMap(0)) {
        OxTSharedPointer<OxWeightMap> copy = first->copy();
        copy->detach();
        copy->setName(mix.name + QLatin1String("_default"));
        copy->getStrengthController()->setValue(1.0f);
        param->addWeightMap(copy.get());
    }
    prepareRigProperties(param, mix.control);
    // The two drivers are opposites, so one switch selects which maps act. At "Vertex Weights" the
    // mix type is 0 and its inverse 1: map 0 is multiplied by 0 and the others by 1. At "Joint
    // Params" it is the other way round.
    for (int i = 0; i < param->getNumWeightMaps(); ++i)
        appendTimesLink(param->getWeightMap(i)->getStrengthController(),
                        i == 0 ? static_cast<OxNumericProperty*>(mix.mixType) : mix.mixTypeInverse);
}

void prepareModifier(const MixBase& mix, OxNode* node, OxModifier* modifier)
{
    if (auto* morph = qobject_cast<OxMorph*>(modifier)) {
        // A morph without deltas gets no links yet, but it is still connected to the hub below, so
        // deltas that arrive later ask for an update.
        if (hasMorphDeltas(morph)) {
            OxFloatProperty* channel = morph->getValueChannel();
            addFigureLink(channel, mix.control, moveNodeLinksToFront(channel));
            attachMorphDriver(morph, node, mix.control);
        }
        QObject::connect(morph, &OxMorph::deltasChanged, mix.hub, &OxFigureMixerHub::needUpdate);
    } else if (auto* deformer = qobject_cast<OxWarpenModifier*>(modifier)) {
        OxFloatProperty* channel = deformer->getValueChannel();
        // The count of moved links doubles as the insertion index: after two moves they hold
        // places 0 and 1, and the new link goes in at 2, right behind them.
        insertLink(channel, new OxERCLink(OxERCLink::Times, mix.control, 1.0f, 0.0f), moveNodeLinksToFront(channel));
    } else if (auto* joint = qobject_cast<OxPoserJoint*>(modifier)) {
        for (int i = 0; i < joint->getNumParams(); ++i)
            prepareJointParam(mix, joint->getParam(i));
    }
}

void prepareNode(const MixBase& mix, OxNode* node)
{
    if (OxObject* object = node->getObject()) {
        // The hub is the receiver of these connections, so Qt drops them when the hub is deleted.
        QObject::connect(object, &OxObject::modifierAdded, mix.hub, &OxFigureMixerHub::needUpdate);
        QObject::connect(object, &OxObject::modifierRemoved, mix.hub, &OxFigureMixerHub::needUpdate);
        QObject::connect(object, &OxObject::modifierStackChanged, mix.hub, &OxFigureMixerHub::needUpdate);
        for (OxModifier* modifier : modifierStack(object))
            prepareModifier(mix, node, modifier);
    }
    interposeNodeLinks(mix.control, node);
    prepareRigProperties(node, mix.control);
}

OxEnumProperty* makeMixType()
{
    auto* mixType = new OxEnumProperty(OxMixKeys::kWeightMapSwitch, true, true);
    mixType->setLabel(QStringLiteral("Mix Type"));
    mixType->addItem(QStringLiteral("Vertex Weights"));
    mixType->addItem(QStringLiteral("Joint Params"));
    mixType->setValue(0);
    mixType->setPath(OxMixKeys::kFigureMixGroup);
    return mixType;
}

// 1 - the mix type, so that it reads 1 at "Vertex Weights" and 0 at "Joint Params".
OxFloatProperty* makeMixTypeInverse(OxEnumProperty* mixType)
{
    auto* inverse = new OxFloatProperty(OxMixKeys::kWeightMapSwitchInverse, true, false, 1.0f);
    inverse->setMinMax(0.0f, 1.0f);
    inverse->setIsClamped(true);
    inverse->setHidden(true);
    inverse->setPath(OxMixKeys::kFigureMixGroup);
    // The property's own value of 1 is the constant in the sum and the link adds the mix type
    // times -1: 1 - 0 = 1 and 1 - 1 = 0. Changing the own value would break the pairing.
    insertLink(inverse, new OxERCLink(OxERCLink::DeltaAdd, mixType, -1.0f, 0.0f), -1);
    return inverse;
}

// Adds a property made for the base; false (and it is gone) when the base
// refuses it.
template <class T> T* addToBase(OxSkeleton* base, T* property)
{
    if (base->addProperty(property) == OxElement::PropertyAdded)
        return property;
    delete property;
    return nullptr;
}

} // namespace

OxFloatProperty* prepareMixBase(OxSkeleton* base)
{
    if (!base)
        return nullptr;
    // A float property bearing the skeleton's name marks a figure as prepared. Returning here
    // keeps a second call from laying the links and the hub twice.
    if (auto* existing = qobject_cast<OxFloatProperty*>(base->findProperty(base->getName())))
        return existing;
    MixBase mix{nullptr, nullptr, nullptr, nullptr, base->getName()};
    mix.mixType = addToBase(base, makeMixType());
    // Each property is made only when the one before it was accepted, so the single test of the
    // control below covers all three.
    mix.mixTypeInverse = mix.mixType ? addToBase(base, makeMixTypeInverse(mix.mixType)) : nullptr;
    mix.control = mix.mixTypeInverse ? addToBase(base, makeFigureControl(base)) : nullptr;
    if (!mix.control) {
        qWarning("Figure mixer: %s has properties of the mix's names; it cannot become a mix base", qPrintable(mix.name));
        return nullptr;
    }
    mix.hub = new OxFigureMixerHub(QLatin1String(OxFigureMixerHub::kDataName));
    // The control is registered before the base receives the hub, so a hub found on the skeleton
    // has the base's control already.
    mix.hub->addControl(mix.control);
    base->addDataItem(mix.hub);
    const QList<OxNode*> nodes = nodesBaseLast(base);
    oxApp->startProgress(QStringLiteral("Preparing base mix figure..."), nodes.size(), false, false);
    try {
        for (OxNode* node : qAsConst(nodes)) {
            prepareNode(mix, node);
            oxApp->stepProgress();
        }
    } catch (...) {
        // An exception ends the walk at the node that raised it. The progress display is still
        // closed and the control still returned, so a non-null result does not tell that every
        // node was prepared.
        qWarning("Error perparing figure mixed base.");
    }
    oxApp->finishProgress();
    return mix.control;
}
