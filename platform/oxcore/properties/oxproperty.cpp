/*
 * Implements the parts of a property that do not depend on its value type: label, path, flag bits,
 * controllers, undo recording, saving and settings. Value changes run through changeValueState,
 * which takes the state beforehand, applies the change, pushes an undo item and emits
 * currentValueChanged. Between beginEdit and the matching finishEdit that recording is held back,
 * so one item covers the whole series. Subclasses take part by overriding getUndoState and
 * setUndoState; here a state is only an opaque QVariant to compare, store and hand back.
 */
#include "oxproperty.h"
#include "oxreaderror.h"

#include "oxelement.h"
#include "oxfunctionundoitem.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxpropertycontroller.h"
#include "oxpropertysettings.h"
#include "oxpropertyundoitem.h"
#include "oxundostack.h"

#include <QPointer>

OxProperty::OxProperty(const QString& name, bool canAnimate, bool isUserProperty) : OxBase(nullptr, name)
{
    setFlag(CanAnimate, canAnimate);
    setFlag(UserProperty, isUserProperty);
}

OxProperty::~OxProperty()
{
    // Emitted while the controllers still exist, but the subclass part is already destroyed, so
    // virtual calls made by a receiver resolve to the versions of this class.
    emit propertyDeleted(this);
    qDeleteAll(m_controllers);
}

QString OxProperty::getLabel() const
{
    return m_label.isEmpty() ? getName() : m_label;
}

void OxProperty::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    // Sends the effective label: clearing the label of a property named "Size" emits "Size", not
    // an empty string.
    emit labelChanged(getLabel());
}

void OxProperty::setPath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged();
}

OxElement* OxProperty::getOwner() const
{
    return qobject_cast<OxElement*>(parent());
}

void OxProperty::setHidden(bool hidden)
{
    if (hidden == isHidden())
        return;
    setFlag(Hidden, hidden);
    emit hiddenChanged(hidden);
}

void OxProperty::lock(bool locked)
{
    if (locked == isLocked())
        return;
    setFlag(Locked, locked);
    // The early return above guarantees a real change, so undo can restore the old setting as the
    // negation of the new one.
    recordSwitch(locked, [](OxProperty* property, bool on) { property->lock(on); });
    emit lockedChanged(locked);
}

void OxProperty::recordSwitch(bool on, void (*apply)(OxProperty*, bool))
{
    // Switches are no part of the value state an edit bracket records.
    if (!oxUndoStack || !oxUndoStack->canPushItems())
        return;
    // The undo item can outlive the property; the guarded pointer turns undo and redo into no-ops
    // once it is deleted.
    QPointer<OxProperty> self(this);
    oxUndoStack->push(new OxFunctionUndoItem(
        [self, apply, on] {
            if (self)
                apply(self, !on);
        },
        [self, apply, on] {
            if (self)
                apply(self, on);
        }));
}

void OxProperty::setFlag(Flag flag, bool on)
{
    // Touches only the given bit: clearing Hidden in 0x5 leaves 0x4 (CanAnimate). No signal is
    // sent, so setters that need one emit it themselves.
    m_flags = on ? (m_flags | flag) : (m_flags & ~flag);
}

QString OxProperty::getWidgetClass() const
{
    return QStringLiteral("OxBasicPropertyWgt");
}

bool OxProperty::insertController(OxPropertyController* controller, int index)
{
    if (!controller || m_controllers.contains(controller))
        return false;
    // Refuses a cycle: if A is driven by B, a controller on B that reads A fails here because A
    // already depends on B. A refused controller is not deleted and stays with the caller.
    if (OxProperty* driver = controller->getDriver(); driver && driver->dependsOn(this))
        return false;
    controller->setParent(this);
    // A negative or too large index appends.
    if (index < 0 || index > m_controllers.size())
        index = m_controllers.size();
    m_controllers.insert(index, controller);
    connect(controller, &OxPropertyController::changed, this, &OxProperty::currentValueChanged);
    emit controllersChanged();
    emit currentValueChanged();
    return true;
}

bool OxProperty::removeController(OxPropertyController* controller)
{
    // Ownership is proved by the list, so null or a controller of another property returns false
    // and is never deleted.
    if (!m_controllers.removeOne(controller))
        return false;
    delete controller;
    emit controllersChanged();
    emit currentValueChanged();
    return true;
}

bool OxProperty::removeController(int index)
{
    return removeController(m_controllers.value(index));
}

void OxProperty::removeAllControllers()
{
    if (m_controllers.isEmpty())
        return;
    qDeleteAll(m_controllers);
    m_controllers.clear();
    emit controllersChanged();
    emit currentValueChanged();
}

bool OxProperty::moveControllerToIndex(OxPropertyController* controller, int index)
{
    const int from = m_controllers.indexOf(controller);
    if (from < 0 || index < 0 || index >= m_controllers.size())
        return false;
    // The index is the final position: moving A to 2 in [A, B, C] gives [B, C, A].
    m_controllers.move(from, index);
    emit controllersChanged();
    emit currentValueChanged();
    return true;
}

// Walks the drivers recursively and stops at the first match; it ends only because the driver
// graph has no cycles.
bool OxProperty::dependsOn(const OxProperty* other) const
{
    if (other == this)
        return true;
    for (const OxPropertyController* controller : m_controllers)
        if (const OxProperty* driver = controller->getDriver(); driver && driver->dependsOn(other))
            return true;
    return false;
}

void OxProperty::beginEdit()
{
    // Only the outermost call takes the starting state; nested calls just raise the depth.
    if (m_editDepth++ == 0)
        m_editStart = getUndoState();
}

void OxProperty::finishEdit()
{
    // An unmatched call does nothing. With two nested brackets the depth goes 2, 1, 0, and only
    // the last step goes on to record; it must reach 0 first because shouldRecordUndo refuses
    // while an edit is open.
    if (m_editDepth == 0 || --m_editDepth > 0)
        return;
    const QVariant after = getUndoState();
    if (after != m_editStart && shouldRecordUndo())
        oxUndoStack->push(new OxPropertyUndoItem(this, m_editStart, after));
    m_editStart.clear();
}

void OxProperty::cancelEdit()
{
    if (m_editDepth == 0)
        return;
    // Drops all nested levels at once, so finishEdit calls still to come from outer brackets
    // return without recording.
    m_editDepth = 0;
    if (getUndoState() != m_editStart)
        setUndoState(m_editStart);
    m_editStart.clear();
}

void OxProperty::copyValueFrom(const OxProperty* other)
{
    // Requires exactly the same class, as the layout of the state is known only to the class that
    // made it.
    if (!other || other->metaObject() != metaObject())
        return;
    changeValueState([&] { setUndoState(other->getUndoState()); });
}

void OxProperty::changeValueState(const std::function<void()>& change)
{
    // An invalid QVariant means "do not record", which also spares building the state while an
    // edit bracket is open.
    const QVariant before = shouldRecordUndo() ? getUndoState() : QVariant();
    change();
    valueStateChanged(before);
}

bool OxProperty::shouldRecordUndo() const
{
    return m_editDepth == 0 && oxUndoStack && oxUndoStack->canPushItems();
}

void OxProperty::valueStateChanged(const QVariant& before)
{
    // The two states are not compared here, so setters should return early when nothing changes.
    // The signal goes out whether or not an item was pushed.
    if (before.isValid() && shouldRecordUndo())
        oxUndoStack->push(new OxPropertyUndoItem(this, before, getUndoState()));
    emit currentValueChanged();
}

void OxProperty::save(OxOutFile* file)
{
    OxBase::save(file);
    if (!m_label.isEmpty())
        file->writeStringSection(SectionLabel, m_label);
    if (!m_path.isEmpty())
        file->writeStringSection(SectionPath, m_path);
    // The bits are stored as they are, so renumbering Flag would change the meaning of saved
    // files.
    file->writeIntSection(SectionFlags, m_flags);
    if (m_controllers.isEmpty())
        return;
    file->startSection(SectionControllers);
    // No count is written; loading reads objects until the section ends, and list order is
    // evaluation order.
    for (OxPropertyController* controller : qAsConst(m_controllers))
        file->writeObject(controller);
    file->endSection();
}

bool OxProperty::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionLabel:
        m_label = file->readString();
        return true;
    case SectionPath:
        m_path = file->readString();
        return true;
    case SectionFlags:
        m_flags = file->readInt();
        return true;
    case SectionControllers:
        removeAllControllers();
        while (!file->atSectionEnd()) {
            OxBase* object = file->readObject();
            auto* controller = qobject_cast<OxPropertyController*>(object);
            if (!controller) {
                // The object has no owner yet, so it is deleted before the throw; deleting null is
                // harmless.
                delete object;
                throw OxReadError(QStringLiteral("A stored controller of %1 is not a controller").arg(getName()));
            }
            // Drivers arrive later through setPointer; the cycle check runs then.
            controller->setParent(this);
            m_controllers.append(controller);
            connect(controller, &OxPropertyController::changed, this, &OxProperty::currentValueChanged);
        }
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

void OxProperty::getAttributes(OxPropertySettings* settings) const
{
    if (!settings)
        return;
    settings->setStringValue(QStringLiteral("Label"), getLabel());
    settings->setBoolValue(QStringLiteral("Hidden"), isHidden());
}

void OxProperty::setAttributes(const OxPropertySettings* settings)
{
    if (!settings)
        return;
    if (settings->getValueType(QStringLiteral("Label")) == OxSettings::StringValue)
        setLabel(settings->getStringValue(QStringLiteral("Label")));
    if (settings->getValueType(QStringLiteral("Hidden")) == OxSettings::BoolValue)
        setHidden(settings->getBoolValue(QStringLiteral("Hidden")));
}
