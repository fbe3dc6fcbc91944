/*
 * Holds the weight controls of a mix, keeps their sum at one, and uses them to bind new morph data
 * to a figure and finally to bake everything. A moved control leads through updateProperties to
 * the other controls. Changed morph deltas lead through needUpdate to a posted event, whose
 * handler picks a figure and binds its morphs. Freezing works through the bones while the controls
 * are still listed, since mix names are decoded by control name, and releases the controls last.
 * Flags in the shared private state keep these paths from setting each other off.
 */
#include "oxfiguremixerhub.h"

#include "oxapp.h"
#include "oxassertcast.h"
#include "oxblendbone.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxfreezesteps.h"
#include "oxinfile.h"
#include "oxmainwindow.h"
#include "oxmixkeys.h"
#include "oxmixlinks.h"
#include "oxmixmorphs.h"
#include "oxmixproperties.h"
#include "oxmodifier.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxposerjoint.h"
#include "oxprogresshold.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxselectmixfigdlg.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxwarpenmodifier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <cmath>

namespace {

// An empty, unbound mix morph that takes the place of `morph`: its name,
// label, channel settings and links.
OxMorph* unboundCopy(const OxMorph* morph)
{
    auto* copy = new OxMorph;
    copy->setName(morph->getName());
    copy->setLabel(morph->getLabel());
    const OxFloatProperty* channel = morph->getValueChannel();
    OxFloatProperty* copyChannel = copy->getValueChannel();
    copyChannelSettings(channel, copyChannel);
    copyChannel->setHidden(channel->isHidden());
    copyChannel->setLabel(channel->getLabel());
    copyChannel->setName(channel->getName());
    copyChannel->setPath(channel->getPath());
    // Only ERC links are carried over. Each copy is a new link object with the same type, driver,
    // scalar and addend, so the original channel keeps its own links.
    for (const OxPropertyController* controller : channel->controllerList())
        if (const auto* link = qobject_cast<const OxERCLink*>(controller)) {
            auto* linkCopy = new OxERCLink(link->getType(), link->getProperty(), link->getScalar(), link->getAddend());
            linkCopy->setName(link->getName());
            insertLink(copyChannel, linkCopy, -1);
        }
    return copy;
}

} // namespace

struct OxFigureMixerHub::Private {
    // Not owned here: propertyDeleted takes an entry out when its property dies. A position in
    // this list is the figure number that figureToUpdate refers to.
    QList<OxFloatProperty*> controls;
    // Set while this class itself writes control values or binds morphs; updateProperties,
    // setControlsEqual and updateMixedFigure return at once when they find it set.
    bool adjusting = false;
    // Index into controls; a value outside the list, such as -1, means no figure.
    int figureToUpdate = 0;
    bool sceneLoading = false;
    // Remembers that something changed during a scene load, so that sceneLoadEnd posts one update
    // for all of it.
    bool updateDeferred = false;
    // True while the next change may post an update event. It is cleared after posting, so ten
    // changes in a row lead to one event, not ten.
    bool updateArmed = true;
    bool skeletonRemoved = false;
    // Becomes null by itself when the skeleton is destroyed, so the comparisons in the scene
    // handlers never meet a dangling pointer.
    QPointer<OxSkeleton> skeleton;
};

OxFigureMixerHub::OxFigureMixerHub(const QString& name) : OxElementData(name, true), d(new Private)
{
    if (oxScene) {
        connect(oxScene, &OxScene::sceneLoadStarting, this, &OxFigureMixerHub::sceneLoadStart);
        connect(oxScene, &OxScene::sceneLoaded, this, &OxFigureMixerHub::sceneLoadEnd);
    }
}

OxFigureMixerHub::~OxFigureMixerHub() = default;

int OxFigureMixerHub::getNumControls() const
{
    return d->controls.size();
}

OxFloatProperty* OxFigureMixerHub::getControl(int index) const
{
    // An index outside the list gives null.
    return d->controls.value(index);
}

void OxFigureMixerHub::addControl(OxFloatProperty* control)
{
    if (!control)
        return;
    d->controls << control;
    connect(control, &OxProperty::propertyDeleted, this, &OxFigureMixerHub::propertyDeleted);
    connect(control, &OxProperty::currentValueChanged, this, &OxFigureMixerHub::updateProperties);
    // The scene is connected once a control's owner turns out to be a skeleton. While that
    // skeleton is known, further controls stop here and add no second set of connections.
    if (d->skeleton || !oxScene)
        return;
    d->skeleton = qobject_cast<OxSkeleton*>(control->getOwner());
    if (!d->skeleton)
        return;
    // The scene tells when a skeleton leaves it or comes back (undo).
    connect(oxScene, &OxScene::skeletonRemoved, this, [this](OxSkeleton* skeleton) {
        if (skeleton == d->skeleton)
            skelRemoved();
    });
    connect(oxScene, &OxScene::skeletonAdded, this, [this](OxSkeleton* skeleton) {
        if (skeleton == d->skeleton)
            skelAdded();
    });
}

bool OxFigureMixerHub::isFigureControl(OxProperty* property) const
{
    auto* control = qobject_cast<OxFloatProperty*>(property);
    return control && d->controls.contains(control);
}

void OxFigureMixerHub::copyLinkUnlessPresent(OxNumericProperty* property, OxERCLink* link)
{
    // A link from the same driver blocks the copy, whatever its type or scalar, so repeated
    // merging does not apply one driver twice.
    if (!property || !link || !link->getProperty() || findLinkFrom(property, link->getProperty()))
        return;
    insertLink(property, new OxERCLink(link->getType(), link->getProperty(), link->getScalar(), link->getAddend()), 0);
}

void OxFigureMixerHub::updateProperties()
{
    // Undo restores every control of the mix, already summing to one.
    if (d->adjusting || d->controls.isEmpty() || (oxUndoStack && oxUndoStack->isReplaying()))
        return;
    d->adjusting = true;
    // The sender is the control that was moved. Called directly, the method has no sender and
    // keeps the first control fixed instead.
    OxFloatProperty* changed = qobject_cast<OxFloatProperty*>(sender());
    if (!changed)
        changed = d->controls.first();
    if (changed) {
        QList<OxFloatProperty*> others;
        double sum = 0.0;
        for (OxFloatProperty* control : qAsConst(d->controls))
            if (control != changed) {
                others << control;
                sum += control->getRawValue();
            }
        // The others share what the moved control leaves, in their present proportions. Controls
        // at 0.5, 0.3 and 0.2 with the first moved to 0.6 leave 0.4 for a sum of 0.5, so the
        // others become 0.24 and 0.16. If the others are all about zero there is no proportion to
        // keep, and they share equally: 0.7 beside two zeros gives 0.15 each. A lone control has
        // no others, so the loop and its division do not run.
        const double rest = 1.0 - double(changed->getValue());
        for (OxFloatProperty* control : qAsConst(others))
            control->setValue(float(sum < 1e-6 ? rest / others.size() : control->getRawValue() * rest / sum));
    }
    d->adjusting = false;
}

void OxFigureMixerHub::propertyDeleted(OxProperty* prop)
{
    // Sent from the property's base destructor: by then it is no float
    // property any more, so only its address is compared.
    const auto address = reinterpret_cast<quintptr>(prop);
    bool registered = false;
    // Runs backwards so that removing an entry does not shift those still to be checked.
    for (int i = d->controls.size() - 1; prop && i >= 0; --i)
        if (reinterpret_cast<quintptr>(d->controls[i]) == address) {
            d->controls.removeAt(i);
            registered = true;
        }
    if (registered)
        disconnect(prop, nullptr, this, nullptr);
}

void OxFigureMixerHub::needUpdate()
{
    // During a load the figure may be incomplete, so the change is only noted; sceneLoadEnd posts
    // the update.
    if (d->sceneLoading) {
        d->updateDeferred = true;
        return;
    }
    if (!d->updateArmed)
        return;
    postUpdate();
    d->updateArmed = false;
}

void OxFigureMixerHub::setFigureToUpdate(int i)
{
    d->figureToUpdate = i;
}

int OxFigureMixerHub::getFigureToUpdate() const
{
    return d->figureToUpdate;
}

bool OxFigureMixerHub::event(QEvent* e)
{
    if (e->type() != kUpdateEvent)
        return OxElementData::event(e);
    // Without a window nobody is asked, and the figure last given to setFigureToUpdate is used.
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr) {
        OxSelectMixFigDlg dialog(window, this);
        dialog.setSelectedFigure(-1);
        if (OxQuestions::execDialog(&dialog) != QDialog::Accepted) {
            // Cancelling must arm the hub again, because needUpdate disarmed it when it posted
            // this event; otherwise later changes would be ignored.
            d->updateArmed = true;
            return true;
        }
        setFigureToUpdate(dialog.getSelectedFigure());
    }
    // An update for no figure of the mix ("All") changes nothing; the next
    // change asks again rather than being dropped.
    const bool validTarget = hasValidTarget();
    updateMixedFigure();
    // Without a target updateMixedFigure returns before it reaches its own re-arming, so that is
    // done here.
    if (!validTarget)
        d->updateArmed = true;
    return true;
}

void OxFigureMixerHub::sceneLoadStart()
{
    d->sceneLoading = true;
}

void OxFigureMixerHub::sceneLoadEnd()
{
    d->sceneLoading = false;
    if (!d->updateDeferred)
        return;
    // The event is handled once control is back in the event loop, after the load has finished.
    postUpdate();
    d->updateDeferred = false;
}

void OxFigureMixerHub::setControlsEqual()
{
    if (d->adjusting || d->controls.isEmpty())
        return;
    // Without the flag, each setValue would come back through updateProperties and rescale the
    // other controls, spoiling the weights set so far. Four controls get 0.25 each.
    d->adjusting = true;
    const double weight = 1.0 / d->controls.size();
    for (OxFloatProperty* control : qAsConst(d->controls))
        control->setValue(float(weight));
    d->adjusting = false;
}

void OxFigureMixerHub::freezeFigure(QString figName)
{
    if (d->controls.isEmpty())
        return;
    // The skeleton is reached through the first control's node, so a hub without controls, or
    // whose first control has no node, freezes nothing.
    const OxNode* node = findControlNode(d->controls.first());
    OxSkeleton* skeleton = node ? node->getSkeleton() : nullptr;
    if (!skeleton)
        return;
    skeleton->setName(figName);
    // Baking and merging change morph deltas, which must not post update events for a mix that is
    // being dissolved.
    d->updateArmed = false;
    bakePrivateProperties(skeleton);
    QList<OxBone*> bones;
    skeleton->getAllBones(bones);
    int modifiers = 0;
    for (const OxBone* bone : qAsConst(bones))
        if (const OxObject* object = bone->getObject())
            modifiers += object->getNumModifiers();
    // Three passes over the bones, one step for each control and one for each modifier: 10 bones,
    // 2 controls and 5 modifiers make 37. The modifier steps are taken in freezeBone, the control
    // steps in releaseControls.
    OxProgressHold progress(tr("Freezing Figure..."), 3 * bones.size() + d->controls.size() + modifiers, false, true);
    try {
        markGeometryChanged(skeleton);
        // Every mesh is baked before any link or modifier is frozen, and
        // those before anything marked for deletion goes.
        for (OxBone* bone : qAsConst(bones)) {
            // From here on the hub no longer reacts to signals of this mesh.
            if (OxObject* object = bone->getObject())
                disconnect(object, nullptr, this, nullptr);
            bakeWeightMapModifiers(bone);
            progress.step();
        }
        for (OxBone* bone : qAsConst(bones)) {
            freezeBone(bone);
            progress.step();
        }
        for (OxBone* bone : qAsConst(bones)) {
            removeDeletedItems(bone);
            progress.step();
        }
        skeleton->removeProperty(OxMixKeys::kWeightMapSwitchInverse);
        skeleton->removeProperty(OxMixKeys::kWeightMapSwitch);
        // Has to come last: the passes above decode mix names with the names of the listed
        // controls, and with an empty list the names would no longer lead to their originals.
        releaseControls();
    } catch (...) {
        // The rest of the freeze is skipped without a message: what was
        // frozen stays frozen, the controls not yet released stay listed.
    }
    d->updateArmed = true;
}

void OxFigureMixerHub::freezeBone(OxBone* bone)
{
    bakePrivateProperties(bone);
    const QList<OxProperty*> properties = bone->propertyList();
    for (OxProperty* property : properties) {
        const QString name = property->getName();
        // Interposed properties are not frozen in their own right: foldLink dissolves them from
        // the side of the links they drive. Those marked deleted are already dealt with.
        if (name.startsWith(OxMixKeys::kInterposedPrefix) || name.startsWith(OxMixKeys::kDeletedPrefix))
            continue;
        const int count = property->getNumControllers();
        for (int i = 0; i < count; ++i) {
            auto* link = qobject_cast<OxERCLink*>(property->getController(i));
            OxNumericProperty* driver = link ? link->getProperty() : nullptr;
            if (!driver)
                continue;
            // Control and driver are read before retargetMixMorphLink may point the link at the
            // merged morph. foldLink then still judges the mix morph's channel, the one the weight
            // belongs to.
            OxFloatProperty* control = getFigureControl(getMixPropertyName(driver));
            retargetMixMorphLink(link, false);
            // Only DeltaAdd links have a weight multiplied into their scalar; links of other types
            // keep theirs.
            if (link->getType() == OxERCLink::DeltaAdd)
                foldLink(link, driver, control);
        }
    }
    OxObject* object = bone->getObject();
    if (!object)
        return;
    // A list taken before the loop, because merging adds new morphs to the object while the loop
    // runs.
    const QList<OxModifier*> modifiers = modifierStack(object);
    bool jointSeen = false;
    for (OxModifier* modifier : modifiers) {
        if (oxApp)
            oxApp->statusLine(tr("Freezing %1:%2...").arg(bone->getLabel(), modifier->getLabel()), false);
        disconnect(modifier, nullptr, this, nullptr);
        // Stays true from the first joint on. It is handed to mergeMixMorph as `append`: a morph
        // newly made before the joint goes in at index 0, one made after it at the end, so both
        // keep their side of the joint.
        jointSeen = jointSeen || qobject_cast<OxPoserJoint*>(modifier);
        freezeModifier(modifier, object, jointSeen);
        if (oxApp)
            oxApp->stepProgress();
    }
}

void OxFigureMixerHub::freezeModifier(OxModifier* modifier, OxObject* object, bool jointSeen)
{
    const QString originalName = getOriginalModifierName(modifier);
    // Joints come before the name test, since they are frozen whatever they are called.
    if (auto* joint = qobject_cast<OxPoserJoint*>(modifier)) {
        freezeJoint(joint);
        return;
    }
    // A name that decodes to itself belongs to no figure's contribution, so the modifier stays as
    // it is.
    if (originalName == modifier->getName())
        return;
    if (auto* morph = qobject_cast<OxMorph*>(modifier))
        mergeMixMorph(morph, object, originalName, jointSeen);
    else if (auto* warpen = qobject_cast<OxWarpenModifier*>(modifier))
        freezeWarpenModifier(warpen, object, originalName);
}

void OxFigureMixerHub::freezeWarpenModifier(OxWarpenModifier* modifier, OxObject* object, const QString& originalName)
{
    // If the original name is already taken, the modifier keeps its mix name and its value is not
    // baked; only the first one to claim the name gets it.
    if (object->findModifier(originalName))
        return;
    modifier->setName(originalName);
    if (OxFloatProperty* channel = modifier->getValueChannel())
        bakeLinkedValue(channel);
}

void OxFigureMixerHub::removeDeletedItems(OxNode* node)
{
    if (OxObject* object = node->getObject()) {
        QList<OxModifier*> deleted;
        for (OxModifier* modifier : modifierStack(object)) {
            if (!modifier->getName().startsWith(OxMixKeys::kDeletedPrefix))
                continue;
            deleted << modifier;
            const QString originalName = getOriginalModifierName(modifier);
            // Looks for the modifier that now bears the original name. It takes over the settings
            // here, before the deleted modifiers are removed below.
            OxModifier* other = object->findModifier(originalName);
            OxFloatProperty* channel = other && (qobject_cast<OxWarpenModifier*>(other) || qobject_cast<OxMorph*>(other))
                                           ? other->getValueChannel()
                                           : nullptr;
            if (channel)
                adoptPropertySettings(object, originalName, channel);
        }
        // Removed in a second loop, after all names have been looked at, so the walk over the
        // stack is not disturbed.
        for (OxModifier* modifier : qAsConst(deleted))
            object->removeModifier(modifier);
    }
    QList<OxProperty*> deleted;
    for (OxProperty* property : node->propertyList())
        if (property->getName().startsWith(OxMixKeys::kDeletedPrefix))
            deleted << property;
    for (OxProperty* property : qAsConst(deleted))
        node->removeProperty(property);
}

QString OxFigureMixerHub::getOriginalModifierName(OxModifier* mod)
{
    QString name;
    // A null modifier gives an empty name. A name that is not a mix name comes back unchanged,
    // which is how callers recognise a modifier that needs no merging.
    parseMixName(mod ? mod->getName() : QString(), &name);
    return name;
}

OxFloatProperty* OxFigureMixerHub::getFigureControl(QString internalPropName)
{
    return parseMixName(internalPropName, nullptr);
}

void OxFigureMixerHub::updateMixedFigure()
{
    if (d->adjusting || d->skeletonRemoved || !hasValidTarget())
        return;
    d->adjusting = true;
    // Binding touches morphs whose deltasChanged signal leads to needUpdate; disarmed, the hub
    // does not ask for another update because of its own work.
    d->updateArmed = false;
    OxFloatProperty* control = d->controls[d->figureToUpdate];
    auto* base = qobject_cast<OxSkeleton*>(control->getOwner());
    if (!base) {
        d->adjusting = false;
        return;
    }
    const QList<OxNode*> nodes = nodesBaseLast(base);
    oxApp->startProgress(QStringLiteral("Updating mixed figure.."), nodes.size(), false, false);
    try {
        for (OxNode* node : qAsConst(nodes)) {
            if (OxObject* object = node->getObject()) {
                bindMixMorphs(node, object, control);
                oxApp->stepProgress();
            }
        }
    } catch (...) {
        // An exception ends the pass at that node, and morphs bound before it stay bound. Because
        // it is caught here, the progress and both flags are still reset below.
        qWarning("Error fixing figure mixed properties.");
    }
    oxApp->finishProgress();
    d->updateArmed = true;
    d->adjusting = false;
}

void OxFigureMixerHub::setUpdateArmed(bool armed)
{
    d->updateArmed = armed;
}

bool OxFigureMixerHub::isUpdateArmed() const
{
    return d->updateArmed;
}

void OxFigureMixerHub::addBlendBone(OxSkeleton* base, OxBone* figureBone, OxBone* baseBone, OxFloatProperty* control,
                                    OxFigureMixerHub* hub)
{
    blendBone(base, figureBone, baseBone, control, hub);
}

// Adds one figure's mix morph, scaled by the figure's weight, to the morph called `name`, which is
// created if needed. The source loses its figure and drive links and is marked deleted, not
// removed, so lists of modifiers held by callers stay valid. Null means that the source added
// nothing or that no merged morph exists.
OxMorph* OxFigureMixerHub::mergeMixMorph(OxMorph* source, OxObject* object, const QString& name, bool append)
{
    if (!source || !object)
        return nullptr;
    auto* existing = qobject_cast<OxMorph*>(object->findModifier(name));
    // A source already marked was merged earlier, perhaps as the driver of another link. Returning
    // here keeps its deltas from being added a second time, while the caller still gets the merged
    // morph.
    if (source->getName().startsWith(OxMixKeys::kDeletedPrefix))
        return existing;
    if (!existing) {
        existing = cloneMorph(source, nullptr);
        // The clone supplies the settings, but it starts with empty deltas of the same vertex
        // count, because every contribution, the source's own included, is added by weight below.
        existing->setDeltas(new OxMorphDeltas(QString(), source->getDeltas()->getVertCount()));
        existing->setName(name);
        object->addModifier(existing, append ? -1 : 0);
        existing->getValueChannel()->setValue(0.0f);
    }
    disconnect(existing, nullptr, this, nullptr);
    disconnect(source, nullptr, this, nullptr);
    double figureWeight = 0.0;
    double dial = 0.0;
    OxFloatProperty* channel = source->getValueChannel();
    const auto driverValue = [](const OxERCLink* link) {
        const auto* driver = qobject_cast<const OxFloatProperty*>(link->getProperty());
        return driver ? double(driver->getValue()) : 0.0;
    };
    // Runs backwards because removing a controller shifts the ones behind it. The figure link
    // yields the weight and the drive link the dial value, and both are dropped; the other links
    // with a driver are passed on to the merged morph.
    for (int i = channel->getNumControllers() - 1; i >= 0; --i) {
        auto* link = qobject_cast<OxERCLink*>(channel->getController(i));
        if (!link)
            continue;
        if (link->getName() == OxMixKeys::kFigureLink) {
            figureWeight = driverValue(link);
            channel->removeController(link);
        } else if (link->getName() == OxMixKeys::kDriveLink) {
            dial = driverValue(link);
            channel->removeController(link);
        } else if (link->getProperty()) {
            // The driver may be a mix morph itself. It is merged first, which can recurse into
            // mergeMixMorph, so that the link copied next already points at the merged driver.
            retargetMixMorphLink(link, append);
            copyLinkUnlessPresent(existing->getValueChannel(), link);
        }
    }
    // Marked before the test below, so a source with no weight or no deltas is cleared away by
    // removeDeletedItems as well.
    source->setName(OxMixKeys::kDeletedPrefix + source->getName());
    if (std::abs(figureWeight) < 0.001 || !hasMorphDeltas(source))
        return nullptr;
    // Sources add up over the calls: with figure weights 0.5 and 0.3, the merged morph holds half
    // of the first source's deltas plus three tenths of the second's.
    addScaledDeltas(this, existing, source, figureWeight);
    if (dial != existing->getValueChannel()->getRawValue())
        existing->getValueChannel()->setValue(float(dial));
    return existing;
}

void OxFigureMixerHub::retargetMixMorphLink(OxERCLink* link, bool append)
{
    OxNumericProperty* driver = link ? link->getProperty() : nullptr;
    // The cast to OxMorph below relies on this check; drivers that are not owned by a morph are
    // left alone.
    if (!qobject_cast<OxFloatProperty*>(driver) || !isOwnedByMorph(driver))
        return;
    auto* morph = static_cast<OxMorph*>(driver->getOwner());
    const QString original = getOriginalModifierName(morph);
    if (original == morph->getName())
        return;
    // When the merge returns null, the link keeps its present driver.
    if (OxMorph* merged = mergeMixMorph(morph, qobject_cast<OxObject*>(morph->getElementParent()), original, append))
        link->setProperty(merged->getValueChannel());
}

void OxFigureMixerHub::save(OxOutFile* file)
{
    file->startSection(SectionControls);
    // The controls are written in list order, each with its position as the index.
    for (int i = 0; i < d->controls.size(); ++i)
        file->writePointer(d->controls[i], short(i));
    file->endSection();
}

bool OxFigureMixerHub::loadSection(OxInFile* file, short id)
{
    if (id != SectionControls)
        return OxElementData::loadSection(file, id);
    // The controls do not arrive here but one at a time in setPointer, as the file resolves them.
    file->readPointers();
    return true;
}

void OxFigureMixerHub::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionControls) {
        OxElementData::setPointer(file, id, index, object);
        return;
    }
    // Controls are appended in the order the file resolves them.
    addControl(OxAssertCast<OxFloatProperty>(object));
}

void OxFigureMixerHub::skelRemoved()
{
    // While this is set, updateMixedFigure does nothing. The hub itself stays, since undo can
    // bring the skeleton back.
    d->skeletonRemoved = true;
}

void OxFigureMixerHub::skelAdded()
{
    d->skeletonRemoved = false;
}

void OxFigureMixerHub::postUpdate()
{
    // Posted rather than called, so that the dialog and the rebinding wait until the code that
    // made the change has returned. Qt deletes the event after delivery.
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kUpdateEvent)));
}

bool OxFigureMixerHub::hasValidTarget() const
{
    // With two controls, 0 and 1 are valid; -1 and 2 are not.
    return d->figureToUpdate >= 0 && d->figureToUpdate < d->controls.size();
}

// Binds each mix morph that has received deltas but has no figure yet to `control`, and adds an
// empty copy under the old name. The copy can take the next deltas, and its signal starts the next
// update.
void OxFigureMixerHub::bindMixMorphs(OxNode* node, OxObject* object, OxFloatProperty* control)
{
    QList<OxModifier*> replaced;
    // The stack as the node's turn began: the copies made here are not visited.
    for (OxModifier* modifier : modifierStack(object)) {
        auto* morph = qobject_cast<OxMorph*>(modifier);
        // Skips empty morphs, which includes copies still waiting for data, and morphs that a
        // control already weights, so repeated updates do not bind a morph twice.
        if (!hasMorphDeltas(morph) || !morph->getName().startsWith(OxMixKeys::kMorphPrefix) || isBound(morph))
            continue;
        OxFloatProperty* channel = morph->getValueChannel();
        const int afterNodeLinks = moveNodeLinksToFront(channel);
        // Copied after the node links are in order but before the figure link is added. A copy
        // that carried the figure link would count as bound and be passed over by later updates.
        OxMorph* copy = unboundCopy(morph);
        const QString name = QString(OxMixKeys::kMorphPattern).arg(control->getName(), morph->getName());
        // An earlier modifier with the name formed from this control and morph is renamed at once
        // to free the name, and removed only after the loop.
        if (OxModifier* earlier = object->findModifier(name)) {
            replaced << earlier;
            earlier->setName(name + OxMixKeys::kReplacedSuffix);
        }
        addFigureLink(channel, control, afterNodeLinks);
        attachMorphDriver(morph, node, control);
        object->addModifier(copy, -1);
        connect(copy, &OxMorph::deltasChanged, this, &OxFigureMixerHub::needUpdate);
    }
    for (OxModifier* modifier : qAsConst(replaced))
        object->removeModifier(modifier);
}

bool OxFigureMixerHub::isBound(const OxMorph* morph) const
{
    // One link from any listed control is enough; links from other properties do not count.
    for (const OxPropertyController* controller : morph->getValueChannel()->controllerList())
        if (const auto* link = qobject_cast<const OxERCLink*>(controller); link && isFigureControl(link->getProperty()))
            return true;
    return false;
}

OxFloatProperty* OxFigureMixerHub::parseMixName(const QString& mixName, QString* originalName) const
{
    QString name = mixName;
    if (name.startsWith(OxMixKeys::kDeletedPrefix))
        name.remove(OxMixKeys::kDeletedPrefix);
    OxFloatProperty* found = nullptr;
    const QString prefix = name.startsWith(OxMixKeys::kMorphPrefix)    ? QString(OxMixKeys::kMorphPrefix)
                           : name.startsWith(OxMixKeys::kWarpenPrefix) ? QString(OxMixKeys::kWarpenPrefix)
                                                                       : QString();
    for (int i = 0; !prefix.isEmpty() && !found && i < d->controls.size(); ++i) {
        // A mix name is the prefix, the control's name, "_" and the original name. With prefix P
        // and controls c1 and c2, "Pc2_Smile" gives c2 and "Smile". The underscore keeps c1 from
        // matching a name made for c10. If no control matches, the result is null and the name
        // stays as it is, apart from a deleted mark.
        const QString controlPrefix = prefix + d->controls[i]->getName() + QLatin1Char('_');
        if (name.startsWith(controlPrefix)) {
            found = d->controls[i];
            name.remove(controlPrefix);
        }
    }
    if (originalName)
        *originalName = name;
    return found;
}

void OxFigureMixerHub::foldLink(OxERCLink* link, OxNumericProperty* driver, OxFloatProperty* control)
{
    // The link now runs without the control, so the weight goes into its scalar: 2 at a weight of
    // 0.25 becomes 0.5.
    if (isOwnedByMorph(driver)) {
        if (control)
            link->setScalar(link->getScalar() * control->getValue());
        return;
    }
    // Expects exactly two controllers, the contribution at index 0 and the figure's weight at
    // index 1; any other arrangement is left untouched.
    if (!driver->getName().startsWith(OxMixKeys::kInterposedPrefix) || driver->getNumControllers() != 2)
        return;
    const auto* contribution = qobject_cast<OxERCLink*>(driver->getController(0));
    const auto* weight = qobject_cast<OxERCLink*>(driver->getController(1));
    if (!contribution || !weight || !isFigureControl(weight->getProperty()))
        return;
    // The interposed property held the contribution times the figure's
    // weight: the link takes both, and the interposed property goes.
    const auto* figureControl = static_cast<const OxFloatProperty*>(weight->getProperty());
    link->setProperty(contribution->getProperty());
    // A contribution scalar of 0.8 at a weight of 0.5 gives the link 0.4.
    link->setScalar(contribution->getScalar() * figureControl->getValue());
    driver->setName(OxMixKeys::kDeletedPrefix + driver->getName());
}

void OxFigureMixerHub::releaseControls()
{
    while (!d->controls.isEmpty()) {
        OxFloatProperty* control = d->controls.last();
        // Disconnected first, so the changes to limits and clamping below cannot reach
        // updateProperties and shift the weights of controls still listed.
        disconnect(control, nullptr, this, nullptr);
        d->controls.removeAll(control);
        // Read before the limits change. Minimum and maximum are then both set to it, so a control
        // at 0.25 can only stay at 0.25; the property remains on the figure, hidden.
        const float value = control->getValue();
        control->setHidden(true);
        control->setMin(value);
        control->setMax(value);
        control->setIsClamped(true);
        control->setIsUserProperty(true);
        if (oxApp)
            oxApp->stepProgress();
    }
}
