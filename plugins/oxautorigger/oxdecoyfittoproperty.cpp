/*
 * Keeps the item's "Fit to" choice and the follow control of the bind skeleton on the same figure.
 * A change on either side calls the slot that writes it to the other, and m_connected is the link
 * both slots use. The link is set by setConnectedProperty, which runs when a pointer is loaded,
 * after loading and when a removal is undone.
 */
#include "oxdecoyfittoproperty.h"

#include "oxassertcast.h"
#include "oxautoriggermodifier.h"
#include "oxfunctionundoitem.h"
#include "oxinfile.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxskeleton.h"
#include "oxundostack.h"

namespace {

const QString kFitToName = QStringLiteral("Fit to");

} // namespace

OxDecoyFitToProperty::OxDecoyFitToProperty() : OxSkeletonProperty(kFitToName, false)
{
    setLabel(kFitToName);
    connect(this, &OxProperty::currentValueChanged, this, &OxDecoyFitToProperty::skelChanged);
}

void OxDecoyFitToProperty::skelChanged()
{
    if (m_connected)
        m_connected->setNode(getSkeletonValue());
}

void OxDecoyFitToProperty::skelChangedByConnected()
{
    if (m_connected)
        setValue(m_connected->getNode());
}

// Replaces the link. The old control is disconnected first, or it would go on driving this value
// beside the new one. With null the link is dropped and the current value stays.
void OxDecoyFitToProperty::setConnectedProperty(OxNumericNodeProperty* property)
{
    if (m_connected)
        disconnect(m_connected, &OxNumericNodeProperty::nodeChanged, this, &OxDecoyFitToProperty::skelChangedByConnected);
    m_connected = property;
    if (!property)
        return;
    connect(property, &OxNumericNodeProperty::nodeChanged, this, &OxDecoyFitToProperty::skelChangedByConnected);
    excludeConnectedOwner();
    // On connecting, the control's value wins over the one held here.
    skelChangedByConnected();
}

// Takes the skeleton that owns the control out of the choices, so that a figure can't be told to
// follow itself.
void OxDecoyFitToProperty::excludeConnectedOwner()
{
    OxElement* owner = m_connected ? m_connected->getOwner() : nullptr;
    if (owner && owner->isA(QStringLiteral("OxSkeleton")))
        exclude(static_cast<OxSkeleton*>(owner));
}

void OxDecoyFitToProperty::removeFrom(OxNode* node, OxSkeleton* bindSkeleton)
{
    // A property of the same name but another type is left alone.
    if (!qobject_cast<OxDecoyFitToProperty*>(node->findProperty(kFitToName)))
        return;
    node->removeProperty(kFitToName);
    if (!oxUndoStack || !oxUndoStack->canPushItems())
        return;
    // The undo item can outlive the node and the skeleton, so it holds weak pointers: without the
    // node both steps do nothing, without the skeleton the property returns unconnected.
    QPointer<OxNode> item(node);
    QPointer<OxSkeleton> skeleton(bindSkeleton);
    auto restore = [item, skeleton] {
        if (!item)
            return;
        auto* decoy = new OxDecoyFitToProperty;
        item->addProperty(decoy);
        decoy->setConnectedProperty(skeleton ? skeleton->getFollowControl() : nullptr);
    };
    auto remove = [item] {
        if (item)
            item->removeProperty(kFitToName);
    };
    oxUndoStack->push(new OxFunctionUndoItem(restore, remove));
}

void OxDecoyFitToProperty::save(OxOutFile* file)
{
    OxProperty::save(file);
    file->writePointerSection(SectionConnected, m_connected, 0);
}

bool OxDecoyFitToProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionConnected)
        return OxSkeletonProperty::loadSection(file, id);
    // Only consumes the stored pointer; the object itself is taken in setPointer.
    file->readPointer();
    return true;
}

void OxDecoyFitToProperty::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionConnected)
        setConnectedProperty(OxAssertCast<OxNumericNodeProperty>(object));
    else
        OxSkeletonProperty::setPointer(file, id, index, object);
}

void OxDecoyFitToProperty::postLoadFile(OxInFile*)
{
    auto* node = qobject_cast<OxNode*>(getOwner());
    OxObject* object = node ? node->getObject() : nullptr;
    auto* modifier =
        object ? qobject_cast<OxAutoRiggerModifier*>(object->findModifier(QStringLiteral("OxAutoRiggerModifier"))) : nullptr;
    OxSkeleton* skeleton = modifier ? modifier->getBindSkeleton() : nullptr;
    OxNumericNodeProperty* follow = skeleton ? skeleton->getFollowControl() : nullptr;
    // The bind skeleton's current control takes precedence over the loaded link.
    if (follow && follow != m_connected)
        setConnectedProperty(follow);
    excludeConnectedOwner();
    // The connected value may have been delivered after this property's.
    skelChangedByConnected();
}
