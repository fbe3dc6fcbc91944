/*
 * Blends one figure bone into the base bone of the same name and re-makes the figure's links on
 * the base. blendBone moves the copied deformer nodes to their bone, then sends each modifier of
 * the figure's stack through blendModifier, which chooses by whether the base bone has a property
 * of the modifier's name. The steps share a BonePair, so they need not repeat the null checks made
 * before it is used. transferLinks and transferPropertyLinks work on whole nodes and find both
 * ends of a link through their counterparts in the base, so they belong after the bones are
 * blended.
 */
#include "oxblendbone.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcontentmgr.h"
#include "oxerclink.h"
#include "oxfiguremixerhub.h"
#include "oxfileio.h"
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
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"
#include "oxweightmap.h"
#include "oxweightmapvalues.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

// One bone pair of a blend and what every step of it needs.
struct BonePair {
    OxSkeleton* base;
    OxBone* figureBone;
    OxBone* baseBone;
    // Both objects are non-null in every step, since blendBone returns before the first one
    // otherwise.
    OxObject* figureObject;
    OxObject* baseObject;
    OxFloatProperty* control;
    // May be null; the blend then works the same, but changed deltas notify no one.
    OxFigureMixerHub* hub;

    // Where a mix morph made for `source` goes in the base stack.
    int placeFor(const OxModifier* source) const { return precedesJoint(figureObject, source) ? 0 : -1; }
    void watchDeltas(OxMorph* morph) const
    {
        if (hub)
            QObject::connect(morph, &OxMorph::deltasChanged, hub, &OxFigureMixerHub::needUpdate);
    }
};

// The dial's range takes the lesser minimum and the lesser maximum.
void narrowDriverRange(OxFloatProperty* driver, const OxFloatProperty* channel)
{
    // A dial of 0 to 1 and a channel of -1 to 0.5 give the dial -1 to 0.5. The minimum can thus
    // only move down, and so can the maximum.
    const double low = std::min(channel->getMinDouble(), driver->getMinDouble());
    const double high = std::min(channel->getMaxDouble(), driver->getMaxDouble());
    driver->setMin(float(low));
    driver->setMax(float(high));
}

// A figure morph whose name the base bone has as a float dial.
void blendDrivenMorph(const BonePair& pair, OxMorph* morph, OxFloatProperty* driver)
{
    // A morph without deltas adds nothing to the base now, but it is still watched below, so
    // deltas it gains later reach the hub.
    if (hasMorphDeltas(morph)) {
        OxMorph* mix = cloneMorph(morph, pair.control);
        const QString name = QString(OxMixKeys::kMorphPattern).arg(pair.control->getName(), morph->getName());
        mix->setName(name);
        mix->setLabel(name);
        OxFloatProperty* channel = mix->getValueChannel();
        // The dial's name becomes one more path level: a channel at "/Shapes" driven by "Bend"
        // moves to "/Shapes/Bend".
        channel->setPath(channel->getPath() + QLatin1Char('/') + driver->getName());
        channel->setHidden(true);
        // A morph that comes before the joint in the figure's stack goes to the front of the
        // base's; any other is added with -1.
        pair.baseObject->addModifier(mix, pair.placeFor(morph));
        // The channel's own value is cleared so that the figure's setting is not added to what the
        // dial sends.
        channel->setValue(0.0f);
        addDriveLink(channel, driver);
        narrowDriverRange(driver, channel);
    }
    // The figure's own morph: its deltas are the mix morph's.
    pair.watchDeltas(morph);
}

// A figure deformer modifier whose name the base bone has as a float dial.
void blendDrivenDeformer(const BonePair& pair, OxWarpenModifier* modifier, OxFloatProperty* driver)
{
    OxWarpenModifier* mix = transferDeformerModifier(modifier, pair.control, pair.baseObject);
    // Without a transferred modifier there is no channel for the dial to drive.
    if (!mix)
        return;
    const QString name = QString(OxMixKeys::kWarpenPattern).arg(pair.control->getName(), modifier->getName());
    OxFloatProperty* channel = mix->getValueChannel();
    addDriveLink(channel, driver);
    // The property goes through renameMixProperty while the modifier is named directly, so the
    // pattern name has to be given to both.
    renameMixProperty(channel, name);
    mix->setName(name);
    channel->setValue(0.0f);
    channel->setPath(channel->getPath() + QLatin1Char('/') + modifier->getName());
    channel->setHidden(true);
    narrowDriverRange(driver, channel);
}

// The storable path of the copy of a figure's first weight map: beside the
// figure's map file, named for the figure.
QString defaultMapPath(const QString& figureMapPath, const QString& figureName, const QString& extension)
{
    // The figure's name is cleaned first so that a slash in it cannot open another directory:
    // "A/B" yields "A_B_default." and the extension.
    return OxFileIO::getFilePath(figureMapPath) + QLatin1Char('/') + fileNameComponent(figureName) + QLatin1String("_default.") +
           extension;
}

// Adds the figure parameter's weight maps to the base parameter, their
// strengths scaled by the control and switched by the mix type.
void blendWeightMaps(const BonePair& pair, const OxPoserJointParam* figureParam, OxPoserJointParam* baseParam,
                     OxFloatProperty* switchInverse)
{
    const OxContentMgr* content = oxApp ? oxApp->getContentMgr() : nullptr;
    for (int i = 0; i < figureParam->getNumWeightMaps(); ++i) {
        const OxWeightMap* figureMap = figureParam->getWeightMap(i);
        OxTSharedPointer<OxWeightMap> map = figureMap->copy();
        OxWeightMapValues* values = figureMap->getWeightMapValues();
        // Stays empty when the figure's map has no values.
        QString path;
        if (values) {
            path = values->getFilename();
            if (content)
                path = content->getRelativePath(path, true);
        }
        // The first map gets a storable path of its own. It is detached before its values are
        // fetched, so that the override lands on the copy's values and not on the figure's. Later
        // maps keep the figure's path, made relative when a content manager is there.
        if (i == 0) {
            map->detach();
            if (OxWeightMapValues* own = map->getWeightMapValues())
                own->setOverrideStorablePath(
                    defaultMapPath(path, pair.figureBone->getSkeleton()->getName(), own->getExtension()));
        } else if (values) {
            values->setOverrideStorablePath(path);
        }
        baseParam->addWeightMap(map.get());
        OxFloatProperty* strength = map->getStrengthController();
        // With scalar 1 and addend 0 the factor is the switch value itself: 1 leaves the strength
        // as it is, 0 takes the map out. Without the switch property the strength depends on the
        // control alone.
        if (switchInverse) {
            auto* link = new OxERCLink(OxERCLink::Times, switchInverse, 1.0f, 0.0f);
            link->setName(OxMixKeys::kRigLink);
            insertLink(strength, link, -1);
        }
        rigLinkFromValue(strength, strength, pair.control);
    }
}

// A figure joint against the base's joint of the same name.
void blendJoint(const BonePair& pair, OxPoserJoint* baseJoint, OxModifier* figureModifier, OxFloatProperty* switchInverse)
{
    // Sharing the joint's name does not make the figure's modifier a joint; anything else is
    // ignored.
    const auto* figureJoint = qobject_cast<OxPoserJoint*>(figureModifier);
    if (!figureJoint)
        return;
    // The base's parameters lead: one that the figure lacks stays untouched, and one that only the
    // figure has is not added.
    for (int p = 0; p < baseJoint->getNumParams(); ++p) {
        OxPoserJointParam* baseParam = baseJoint->getParam(p);
        OxPoserJointParam* figureParam = figureJoint->findJointParam(baseParam->getName());
        if (!figureParam)
            continue;
        blendWeightMaps(pair, figureParam, baseParam, switchInverse);
        blendRigProperties(figureParam, baseParam, pair.control, pair.base->getName());
    }
}

// A figure modifier whose name the base bone has no property of.
void blendUndrivenModifier(const BonePair& pair, OxModifier* modifier, OxFloatProperty* switchInverse)
{
    // Without a dial on the bone, a modifier of the same name in the base's stack decides: a joint
    // is merged parameter by parameter, a morph gets a mix morph beside it, and anything else only
    // draws a warning.
    OxModifier* existing = pair.baseObject->findModifier(modifier->getName());
    auto* morph = qobject_cast<OxMorph*>(modifier);
    if (existing) {
        if (auto* baseJoint = qobject_cast<OxPoserJoint*>(existing)) {
            blendJoint(pair, baseJoint, modifier, switchInverse);
        } else if (existing->inherits("OxMorph")) {
            if (!hasMorphDeltas(morph))
                return;
            OxMorph* mix = cloneMorph(morph, pair.control);
            pair.baseObject->addModifier(mix, pair.placeFor(morph));
            attachMorphDriver(mix, pair.baseBone, pair.control);
            pair.watchDeltas(mix);
        } else {
            qWarning("A morph/deformer: %s exists without a drive prop in OxFigureMixerHub::addBlendBone().",
                     qPrintable(modifier->getName()));
        }
    } else if (morph) {
        const bool deltas = hasMorphDeltas(morph);
        // A morph without deltas is still cloned, but without the control and without a driver, so
        // that the base has one to watch when deltas arrive.
        OxMorph* mix = cloneMorph(morph, deltas ? pair.control : nullptr);
        pair.baseObject->addModifier(mix, pair.placeFor(morph));
        if (hasMorphDeltas(mix))
            attachMorphDriver(mix, pair.baseBone, pair.control);
        pair.watchDeltas(mix);
    } else if (auto* deformer = qobject_cast<OxWarpenModifier*>(modifier)) {
        transferDeformerModifier(deformer, pair.control, pair.baseObject);
    } else if (modifier->inherits("OxPoserJoint")) {
        // An extra joint of the figure is reported and left out; the base keeps its own joints.
        qWarning("Blend to figure has more jonts than the base figure in OxFigureMixerHub::addBlendBone()");
    }
}

void blendModifier(const BonePair& pair, OxModifier* modifier, OxFloatProperty* switchInverse)
{
    // A property of the modifier's name on the base bone is taken as its dial. It must be a float
    // property; with another type the modifier is skipped after a warning.
    OxProperty* property = pair.baseBone->findProperty(modifier->getName());
    if (!property) {
        blendUndrivenModifier(pair, modifier, switchInverse);
        return;
    }
    auto* driver = qobject_cast<OxFloatProperty*>(property);
    if (!driver)
        qWarning("Driver Property of wrong type in OxFigureMixerHub::addBlendBone()");
    else if (auto* morph = qobject_cast<OxMorph*>(modifier))
        blendDrivenMorph(pair, morph, driver);
    else if (auto* deformer = qobject_cast<OxWarpenModifier*>(modifier))
        blendDrivenDeformer(pair, deformer, driver);
    else if (modifier->inherits("OxPoserJoint"))
        qWarning("A node property shares the same name as a OxPoserJointOxFigureMixerHub::addBlendBone");
}

// The base node that stands for the node a driver belongs to.
OxNode* baseNodeOfDriver(const OxProperty* driver, const OxSkeleton* figure, OxSkeleton* base)
{
    OxElement* owner = driver ? driver->getOwner() : nullptr;
    if (!owner)
        return nullptr;
    // The figure's skeleton stands for the base's by identity, since the two have different names
    // and the search by name below covers only the nodes under the base.
    if (owner == figure)
        return base;
    const OxElement* node = nullptr;
    if (isOwnedByNode(driver)) {
        node = owner;
    } else if (owner->inherits("OxModifier")) {
        // A modifier's property is traced up through its object to the node that holds it. If a
        // link of that chain is of another kind, the driver has no base node and null comes back.
        const OxElement* object = owner->getElementParent();
        const OxElement* parent = object && object->inherits("OxObject") ? object->getElementParent() : nullptr;
        node = parent && parent->inherits("OxNode") ? parent : nullptr;
    }
    return node ? base->findNodeChild(node->getName(), true) : nullptr;
}

// Calls `transfer` with each mix property of the figure node and its
// counterpart on the base node, when that is numeric.
void forEachCounterpart(OxFloatProperty* control, const OxSkeleton* figure, const OxSkeleton* base, OxNode* baseNode,
                        const OxNode* figureNode, const std::function<void(OxProperty*, OxNumericProperty*)>& transfer)
{
    if (!figure || !base || !baseNode || !figureNode)
        return;
    QList<OxProperty*> properties;
    collectNodeProperties(figureNode, properties);
    // A property whose counterpart is missing or not numeric is passed over without notice.
    for (OxProperty* property : qAsConst(properties))
        if (auto* target = qobject_cast<OxNumericProperty*>(findMatchingControl(control, property, baseNode)))
            transfer(property, target);
}

} // namespace

// Takes over the values of position and rotation only; scale is not among them. The values are set
// on the target's own controls, so the target should already have its final parent.
void copyNodeTransform(const OxNode* source, OxNode* target)
{
    using Control = OxFloatProperty* (OxNode::*)() const;
    for (const Control control : {&OxNode::getXPosControl, &OxNode::getYPosControl, &OxNode::getZPosControl,
                                  &OxNode::getXRotControl, &OxNode::getYRotControl, &OxNode::getZRotControl})
        (target->*control)()->setValue((source->*control)()->getValue());
}

void blendBone(OxSkeleton* base, OxBone* figureBone, OxBone* baseBone, OxFloatProperty* control, OxFigureMixerHub* hub)
{
    if (!base || !figureBone || !baseBone || !control)
        return;
    // The deformer copies that adding the figure hung under the base skeleton.
    QList<OxNode*> children;
    // Only direct children are visited; what hangs deeper, such as a deformer under its base,
    // moves along with its parent.
    figureBone->getNodeChildren(children, false);
    for (const OxNode* child : qAsConst(children)) {
        if (!child->inherits("OxWarpen") && !child->inherits("OxWarpenZone") && !child->inherits("OxWarpenBase"))
            continue;
        // The search stays on the level right under the base skeleton, where copyDeformer put the
        // copies, so a copy already moved to a bone is not picked up again.
        if (OxNode* copy = base->findNodeChild(child->getName(), false)) {
            baseBone->addNodeChild(copy, false);
            copyNodeTransform(child, copy);
        }
    }
    figureBone->setStorablePaths(oxApp ? oxApp->getDataFolderName() : QString());
    auto* switchInverse = qobject_cast<OxFloatProperty*>(base->findProperty(OxMixKeys::kWeightMapSwitchInverse));
    const BonePair pair{base, figureBone, baseBone, figureBone->getObject(), baseBone->getObject(), control, hub};
    // Bones without an object on either side end here, after their deformer nodes have been moved.
    if (!pair.figureObject || !pair.baseObject)
        return;
    // The stack as the walk began: what the blend adds is not visited.
    for (OxModifier* modifier : modifierStack(pair.figureObject))
        blendModifier(pair, modifier, switchInverse);
    blendRigProperties(figureBone, baseBone, control, base->getName());
    addGeometryMorph(pair.figureObject, pair.baseObject, control);
}

void transferLinks(OxFloatProperty* control, OxSkeleton* figure, OxSkeleton* base, OxNode* baseNode, OxNode* figureNode)
{
    forEachCounterpart(control, figure, base, baseNode, figureNode, [&](OxProperty* property, OxNumericProperty* target) {
        // Properties with the interposed prefix belong to the mix's own links and must not receive
        // the figure's links as well.
        if (target->getName().startsWith(OxMixKeys::kInterposedPrefix))
            return;
        // Standard means that the template node has a property of the same name.
        const bool standard = templateNode().findProperty(target->getName()) != nullptr;
        // k counts the links of the property, used or not.
        int k = 0;
        for (OxPropertyController* controller : property->controllerList()) {
            auto* link = qobject_cast<OxERCLink*>(controller);
            if (!link)
                continue;
            OxNumericProperty* driver = link->getProperty();
            OxNode* driverNode = baseNodeOfDriver(driver, figure, base);
            auto* baseDriver = qobject_cast<OxNumericProperty*>(findMatchingControl(control, driver, driverNode));
            // A standard property driven by a node's property gets its link through an interposed
            // one. Any other target is linked directly, unless it already has a link from the same
            // driver: adding it again would make that driver count twice.
            if (baseDriver && standard && isOwnedByNode(baseDriver)) {
                interposeLink(baseNode, baseDriver, target, control, link, k);
            } else if (baseDriver && !findLinkFrom(target, baseDriver)) {
                // An adding link from a node's property goes ahead of the links already on the
                // target; a multiplying one, or one from a modifier's property, goes behind them.
                const bool front = isOwnedByNode(baseDriver) && !OxMixKeys::isMultiplicative(link->getType());
                insertLink(target, new OxERCLink(link->getType(), baseDriver, link->getScalar(), link->getAddend()),
                           front ? 0 : -1);
            }
            // Counting skipped links too ties k to the place in the figure: if the first of three
            // links finds no driver in the base, the second still has k = 1.
            ++k;
        }
    });
}

void transferPropertyLinks(OxFloatProperty* control, OxSkeleton* figure, OxSkeleton* base, OxNode* baseNode, OxNode* figureNode)
{
    if (!figure || !base || !baseNode || !figureNode)
        return;
    QList<OxProperty*> properties;
    collectNodeProperties(figureNode, properties);
    for (OxProperty* property : qAsConst(properties)) {
        auto* target = qobject_cast<OxNumericProperty*>(findMatchingControl(control, property, baseNode));
        auto* numeric = qobject_cast<OxNumericProperty*>(property);
        OxNumericProperty* partner = numeric ? numeric->getLinkProperty() : nullptr;
        // A partner without an owner cannot be traced to a node, so its pair is not re-made.
        if (!target || !partner || !partner->getOwner())
            continue;
        OxNode* partnerNode = baseNodeOfDriver(partner, figure, base);
        auto* basePartner = qobject_cast<OxNumericProperty*>(findMatchingControl(control, partner, partnerNode));
        if (!basePartner)
            continue;
        // The call is always made on the side that follows, so the base keeps the figure's
        // direction. If both ends of a pair are visited, the master's visit and the follower's
        // visit ask for the same link.
        if (numeric->isMaster())
            basePartner->linkTo(target);
        else
            target->linkTo(basePartner);
    }
}

QString fileNameComponent(const QString& name)
{
    QString component = name;
    // Double dots go first, then separators and control characters: "a/../b" becomes "a/_/b" and
    // then "a___b". Single dots stay, and an empty name stays empty.
    component.replace(QLatin1String(".."), QLatin1String("_"));
    component.replace(QRegularExpression(QStringLiteral("[/\\\\\\x00-\\x1f\\x7f]")), QStringLiteral("_"));
    return component;
}
