#pragma once

#include "oxbase.h"
#include "oxtime.h"

#include <QList>
#include <QVariant>

#include <functional>

class OxElement;
class OxPropertyController;
class OxPropertySettings;

// A named, labelled value of an element. Subclasses hold the value; this class
// holds the flags, the group path, the controllers that modify the value and
// the edit bracket that makes a series of changes one undo record.
class OXCORE_EXPORT OxProperty : public OxBase {
    Q_OBJECT
public:
    enum Flag {
        Hidden = 0x1,
        Locked = 0x2,
        CanAnimate = 0x4,
        UserProperty = 0x8,
        Favorite = 0x10,
        GlobalFavorite = 0x20,
        Manipulator = 0x40,
        RigProperty = 0x80
    };

    explicit OxProperty(const QString& name = QString(), bool canAnimate = false, bool isUserProperty = false);
    ~OxProperty() override;

    Q_INVOKABLE QString getLabel() const;
    Q_INVOKABLE void setLabel(const QString& label);
    // The group path, folders separated by '/'.
    Q_INVOKABLE QString getPath() const { return m_path; }
    Q_INVOKABLE void setPath(const QString& path);
    Q_INVOKABLE QString getGroup() const { return m_path; }
    Q_INVOKABLE OxElement* getOwner() const;

    Q_INVOKABLE bool isHidden() const { return hasFlag(Hidden); }
    Q_INVOKABLE void setHidden(bool hidden);
    Q_INVOKABLE bool isLocked() const { return hasFlag(Locked); }
    // A locked property is left alone by the interface: its widgets are
    // disabled and posing commands skip it. Undoable inside an undo hold.
    Q_INVOKABLE void lock(bool locked = true);
    Q_INVOKABLE bool canAnimate() const { return hasFlag(CanAnimate); }
    Q_INVOKABLE void setCanAnimate(bool canAnimate) { setFlag(CanAnimate, canAnimate); }
    Q_INVOKABLE bool isUserProperty() const { return hasFlag(UserProperty); }
    Q_INVOKABLE void setIsUserProperty(bool user) { setFlag(UserProperty, user); }
    Q_INVOKABLE bool isFavorite() const { return hasFlag(Favorite); }
    Q_INVOKABLE void setIsFavorite(bool favorite) { setFlag(Favorite, favorite); }
    Q_INVOKABLE bool isGlobalFavorite() const { return hasFlag(GlobalFavorite); }
    Q_INVOKABLE void setIsGlobalFavorite(bool favorite) { setFlag(GlobalFavorite, favorite); }
    Q_INVOKABLE bool isManipulator() const { return hasFlag(Manipulator); }
    Q_INVOKABLE void setIsManipulator(bool manipulator) { setFlag(Manipulator, manipulator); }
    Q_INVOKABLE bool isRigProperty() const { return hasFlag(RigProperty); }
    Q_INVOKABLE void setIsRigProperty(bool rig) { setFlag(RigProperty, rig); }
    Q_INVOKABLE bool isSelected() const { return m_selected; }
    Q_INVOKABLE void setSelected(bool selected) { m_selected = selected; }
    int getFlags() const { return m_flags; }

    Q_INVOKABLE virtual QString getWidgetClass() const;
    Q_INVOKABLE virtual bool isNumeric() const { return false; }
    Q_INVOKABLE virtual bool hasKeys() const { return false; }
    Q_INVOKABLE virtual int getNumKeys() const { return 0; }

    // Controllers modify the value in list order; the property owns them. An
    // insert that would make the property depend on itself is refused.
    Q_INVOKABLE bool insertController(OxPropertyController* controller, int index = -1);
    // Removes and deletes the controller.
    bool removeController(OxPropertyController* controller);
    Q_INVOKABLE bool removeController(int index);
    Q_INVOKABLE void removeAllControllers();
    Q_INVOKABLE int getNumControllers() const { return m_controllers.size(); }
    Q_INVOKABLE OxPropertyController* getController(int index) const { return m_controllers.value(index); }
    bool moveControllerToIndex(OxPropertyController* controller, int index);
    const QList<OxPropertyController*>& controllerList() const { return m_controllers; }
    // True when this property's value is computed from `other` (or is it).
    virtual bool dependsOn(const OxProperty* other) const;

    // Changes between beginEdit and finishEdit make one undo record; cancelEdit
    // restores the value the property had at beginEdit.
    Q_INVOKABLE virtual void beginEdit();
    Q_INVOKABLE virtual void finishEdit();
    Q_INVOKABLE virtual void cancelEdit();

    // The label, visibility and value as a settings tree, and back; a key the
    // tree lacks, or holds a value of no use, leaves its part as it is.
    Q_INVOKABLE virtual void getAttributes(OxPropertySettings* settings) const;
    Q_INVOKABLE virtual void setAttributes(const OxPropertySettings* settings);
    bool isEditing() const { return m_editDepth > 0; }

    // The complete value state (value and keys), for undo and copying.
    virtual QVariant getUndoState() const { return QVariant(); }
    virtual void setUndoState(const QVariant& state) { Q_UNUSED(state) }
    // Copies the value state of a property of the same kind.
    virtual void copyValueFrom(const OxProperty* other);

    OX_SAVES_SECTIONS

    enum PropertySection : short { SectionLabel = 10, SectionPath = 11, SectionFlags = 12, SectionControllers = 13 };

Q_SIGNALS:
    void currentValueChanged();
    void labelChanged(const QString& label);
    void pathChanged();
    void hiddenChanged(bool hidden);
    void lockedChanged(bool locked);
    void controllersChanged();
    void keysChanged();
    void propertyDeleted(OxProperty* property);

protected:
    bool hasFlag(Flag flag) const { return (m_flags & flag) != 0; }
    void setFlag(Flag flag, bool on);
    // Subclasses bracket each change of value state: `before` is the state
    // taken with getUndoState() before the change, when shouldRecordUndo().
    bool shouldRecordUndo() const;
    void valueStateChanged(const QVariant& before);
    // Brackets `change` so: the state before it is taken when it is to be recorded.
    void changeValueState(const std::function<void()>& change);
    // Records the switch of a setting to `on` made just now while an undo hold
    // is open; `apply` sets the setting of the property it is given.
    void recordSwitch(bool on, void (*apply)(OxProperty* property, bool on));

private:
    QString m_label;
    QString m_path;
    int m_flags = 0;
    bool m_selected = false;
    int m_editDepth = 0;
    QVariant m_editStart;
    QList<OxPropertyController*> m_controllers;
};
