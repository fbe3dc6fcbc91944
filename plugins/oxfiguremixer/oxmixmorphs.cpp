/*
 * Brings one figure's shape to another as modifiers whose value channels are driven by links.
 * Morphs are cloned over shared deltas and can then be given a dial, a difference between two
 * meshes becomes a morph of its own, and deformers are applied afresh from the target's skeleton.
 * The channels are scaled by a figure control through a Times link, and a dial adds its value
 * ahead of that. Counterparts are found by name, so the names given here matter to later lookups.
 */
#include "oxmixmorphs.h"

#include "oxboolproperty.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmixkeys.h"
#include "oxmixlinks.h"
#include "oxmixproperties.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenmodifier.h"

#include <QStringList>
#include <QtMath>

namespace {

// Vertices of two figures closer than this on every axis count as equal.
constexpr float kEqualVertices = 0.001f;

// The link on a mix channel from the figure control or the dial.
OxERCLink* namedLink(int type, OxFloatProperty* driver, QLatin1String name)
{
    auto* link = new OxERCLink(type, driver, 1.0f, 0.0f);
    link->setName(name);
    return link;
}

// A mix modifier's channel as the source modifier's: its settings, its
// current value, hidden state and label.
void copyChannel(const OxFloatProperty* source, OxFloatProperty* target)
{
    copyChannelSettings(source, target);
    target->setValue(source->getValue());
    target->setHidden(source->isHidden());
    target->setLabel(source->getLabel());
}

} // namespace

bool hasMorphDeltas(const OxMorph* morph)
{
    return morph && morph->getDeltas() && morph->getDeltas()->getNumDeltas() >= 1;
}

void addFigureLink(OxNumericProperty* channel, OxFloatProperty* control, int index)
{
    insertLink(channel, namedLink(OxERCLink::Times, control, OxMixKeys::kFigureLink), index);
}

// Index 0 puts the dial ahead of a figure link already there: with a channel value of 0, a dial of
// 0.5 and a control of 0.4 the channel reads (0 + 0.5) * 0.4 = 0.2. Behind that link the dial
// would add its full 0.5, unscaled.
void addDriveLink(OxNumericProperty* channel, OxFloatProperty* driver)
{
    insertLink(channel, namedLink(OxERCLink::DeltaAdd, driver, OxMixKeys::kDriveLink), 0);
}

void copyChannelSettings(const OxFloatProperty* source, OxFloatProperty* target)
{
    // The core copies a property's value state; the settings are the mix's.
    target->copyValueFrom(source);
    target->setMinMaxDouble(source->getMinDouble(), source->getMaxDouble());
    target->setIsClamped(source->isClamped());
    target->setDefaultDoubleValue(source->getDefaultDoubleValue());
    target->setSensitivity(source->getSensitivity());
    target->setDisplayAsPercent(source->getDisplayAsPercent());
}

// Null for a null property or node, for an owner that is neither node nor modifier, for a node
// without an object and when nothing matches. The control may be null.
OxProperty* findMatchingControl(OxFloatProperty* figureControl, OxProperty* property, OxNode* node)
{
    if (!property || !node)
        return nullptr;
    if (isOwnedByNode(property)) {
        const QString name = getMixPropertyName(property);
        for (OxProperty* candidate : node->propertyList())
            if (getMixPropertyName(candidate) == name)
                return candidate;
        return nullptr;
    }
    const auto* owner = qobject_cast<OxModifier*>(property->getOwner());
    const OxObject* object = node->getObject();
    if (!owner || !object)
        return nullptr;
    QStringList names;
    const QString control = figureControl ? figureControl->getName() : QString();
    // For control Fig2 and morph Smile the names tried are __morph_Fig2_Smile, then Smile; a joint
    // is looked up by its plain name only.
    if (qobject_cast<const OxMorph*>(owner))
        names << QString(OxMixKeys::kMorphPattern).arg(control, owner->getName());
    else if (qobject_cast<const OxWarpenModifier*>(owner))
        names << QString(OxMixKeys::kWarpenPattern).arg(control, owner->getName());
    names << owner->getName();
    // A later match replaces an earlier one: the plain name wins.
    OxProperty* found = nullptr;
    // The walk does not stop at a match, so among modifiers of the same name the last in the stack
    // is taken.
    for (const QString& name : qAsConst(names))
        for (int i = 0; i < object->getNumModifiers(); ++i) {
            OxModifier* modifier = object->getModifier(i);
            if (modifier->getName() != name)
                continue;
            if (qobject_cast<OxMorph*>(modifier) || qobject_cast<OxWarpenModifier*>(modifier))
                found = modifier->getValueChannel();
            else if (auto* joint = qobject_cast<OxPoserJoint*>(modifier))
                found = joint->getBendControl();
        }
    return found;
}

// Null for a source that is no morph, so modifiers of mixed kinds can be passed in.
OxMorph* cloneMorph(OxModifier* source, OxFloatProperty* figureControl)
{
    auto* morph = qobject_cast<OxMorph*>(source);
    if (!morph)
        return nullptr;
    auto* clone = new OxMorph(morph->getDeltas());
    clone->setName(morph->getName());
    clone->copyFrom(morph);
    clone->setLabel(morph->getLabel());
    OxFloatProperty* channel = clone->getValueChannel();
    // Copied after the clone has its name, because naming a morph may change its channel's label.
    copyChannel(morph->getValueChannel(), channel);
    channel->setPath(morph->getValueChannel()->getPath());
    if (figureControl)
        addFigureLink(channel, figureControl);
    return clone;
}

// With morph Smile in path /Head and control Fig2, the dial is Smile in /Head and the morph
// becomes __morph_Fig2_Smile, hidden in /Head/Smile. The old name and path are therefore read
// before anything is renamed. A float property the owner already has is used as it is, with its
// own value and settings.
void attachMorphDriver(OxMorph* morph, OxElement* owner, OxFloatProperty* figureControl)
{
    if (!morph || !owner || !figureControl)
        return;
    const QString sourceName = morph->getName();
    const QString name = QString(OxMixKeys::kMorphPattern).arg(figureControl->getName(), sourceName);
    OxFloatProperty* channel = morph->getValueChannel();
    const QString subPath = channel->getPath() + QLatin1Char('/') + sourceName;
    auto* driver = qobject_cast<OxFloatProperty*>(owner->findProperty(sourceName));
    // The second lookup tells a missing property from one of another type: a dial is made only for
    // a missing one, so the owner does not get a second property of that name.
    if (!driver && !owner->findProperty(sourceName)) {
        driver = new OxFloatProperty(sourceName, true, true, 0.0f);
        copyChannelSettings(channel, driver);
        driver->setValue(channel->getValue());
        driver->setLabel(sourceName);
        driver->setHidden(channel->isHidden());
        driver->setPath(channel->getPath());
        owner->addProperty(driver);
    }
    // renameMixProperty keeps the channel's label but may refuse; setName gives the morph its name
    // in either case.
    renameMixProperty(channel, name);
    morph->setName(name);
    channel->setHidden(true);
    channel->setPath(subPath);
    if (!driver) {
        qWarning("Figure mixer: %s of %s is no float property; the mix morph %s has no dial", qPrintable(sourceName),
                 qPrintable(owner->getName()), qPrintable(name));
        return;
    }
    // The dial now carries the morph's value; kept on the channel too it
    // would count twice.
    channel->setValue(0.0f);
    addDriveLink(channel, driver);
}

void addGeometryMorph(OxObject* mixObject, OxObject* baseObject, OxFloatProperty* figureControl)
{
    const OxShape* mixShape = mixObject ? mixObject->getCurrentShape() : nullptr;
    const OxShape* baseShape = baseObject ? baseObject->getCurrentShape() : nullptr;
    // Both meshes are only read: neither shape is marked changed.
    const OxVertexMesh* mixMesh = mixShape ? mixShape->getGeometry() : nullptr;
    const OxVertexMesh* baseMesh = baseShape ? baseShape->getGeometry() : nullptr;
    if (!mixMesh || !baseMesh || mixMesh->getNumVertices() != baseMesh->getNumVertices())
        return;
    const int count = baseMesh->getNumVertices();
    auto* deltas = new OxMorphDeltas(figureControl->getName(), count);
    const OxVec3* mixed = mixMesh->getVerticesPtr();
    const OxVec3* base = baseMesh->getVerticesPtr();
    for (int i = 0; i < count; ++i) {
        // The offset leads from base to mix: 1.0 on the base and 1.5 on the mix store 0.5, so a
        // control of 1 gives the mixed shape and 0.4 moves the vertex to 1.2.
        const OxVec3 d = mixed[i] - base[i];
        // One axis above the limit keeps the whole offset: (0.0005, 0.002, 0) is stored in full,
        // (0.0005, 0.0005, 0) is left out.
        if (qAbs(d.x) > kEqualVertices || qAbs(d.y) > kEqualVertices || qAbs(d.z) > kEqualVertices)
            deltas->addDelta(i, d, false);
    }
    auto* morph = new OxMorph(deltas);
    morph->setName(figureControl->getName());
    morph->setIsWeightMapModifier(true);
    baseObject->addModifier(morph, 0);
    OxFloatProperty* channel = morph->getValueChannel();
    channel->setPath(OxMixKeys::kFigureMixGroup);
    channel->setMinMax(0.0f, 1.0f);
    channel->setIsClamped(false);
    // A constant 1, so that the figure link alone decides how much of the difference shows.
    channel->setValue(1.0f);
    channel->setHidden(true);
    addFigureLink(channel, figureControl);
}

OxWarpenModifier* transferDeformerModifier(OxWarpenModifier* source, OxFloatProperty* figureControl, OxObject* targetObject)
{
    auto* node = targetObject ? qobject_cast<OxNode*>(targetObject->getElementParent()) : nullptr;
    const OxSkeleton* skeleton = node ? node->getSkeleton() : nullptr;
    const OxWarpen* sourceWarpen = source ? source->getWarpen() : nullptr;
    auto* warpen =
        skeleton && sourceWarpen ? qobject_cast<OxWarpen*>(skeleton->findNodeChild(sourceWarpen->getName(), true)) : nullptr;
    if (!warpen)
        return nullptr;
    // The count before applying is the index the new modifier will have: with 2 present it lands
    // at index 2. An unchanged count means that nothing was applied.
    const int count = warpen->getNumModifiers();
    warpen->applyToNode(node);
    OxWarpenModifier* modifier = warpen->getNumModifiers() > count ? warpen->getModifier(count) : nullptr;
    if (!modifier)
        return nullptr;
    modifier->copyFrom(source);
    modifier->setLabel(source->getLabel());
    modifier->setName(source->getName());
    OxFloatProperty* channel = modifier->getValueChannel();
    copyChannel(source->getValueChannel(), channel);
    channel->setName(source->getValueChannel()->getName());
    addFigureLink(channel, figureControl);
    return modifier;
}

// Compares names, so the modifier may belong to another object. The name is tested before the
// joint: in a stack of A, Joint1, B the answer is true for A and Joint1 and false for B, as for a
// name that is not found.
bool precedesJoint(const OxObject* object, const OxModifier* modifier)
{
    for (int i = 0; object && modifier && i < object->getNumModifiers(); ++i) {
        const OxModifier* current = object->getModifier(i);
        if (current->getName() == modifier->getName())
            return true;
        if (qobject_cast<const OxPoserJoint*>(current))
            return false;
    }
    return false;
}

// Takes over settings but not the current value; does nothing unless the element's direct parent
// is a node with a float property of that name.
void adoptPropertySettings(OxElement* element, const QString& name, OxFloatProperty* target)
{
    OxNode* node = element ? qobject_cast<OxNode*>(element->getElementParent()) : nullptr;
    auto* property = node ? qobject_cast<OxFloatProperty*>(node->findProperty(name)) : nullptr;
    if (!property || !target)
        return;
    target->setMin(property->getMin());
    target->setMax(property->getMax());
    target->setIsClamped(property->isClamped());
    target->setDisplayAsPercent(property->getDisplayAsPercent());
    target->setDefaultValue(property->getDefaultValue());
    target->setSensitivity(property->getSensitivity());
    target->setPath(property->getPath());
    target->setHidden(property->isHidden());
    // Comes last, since the settings above are read from this property.
    node->removeProperty(property);
}
