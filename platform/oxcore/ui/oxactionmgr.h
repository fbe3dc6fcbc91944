#pragma once

#include "oxcore_export.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class OxAction;
class QMenu;

// Holds one instance of every action class registered with the application,
// created through the class factories, with accelerators (defaults or the
// user's, kept in the "Accelerators" settings group).
class OXCORE_EXPORT OxActionMgr : public QObject {
    Q_OBJECT
public:
    explicit OxActionMgr(QObject* parent = nullptr);
    ~OxActionMgr() override;

    // Creates the actions of every registered action class not made yet, then
    // calls init() on the new ones. Returns the new actions.
    QList<OxAction*> createActions();
    // Takes an action made elsewhere.
    void addAction(OxAction* action);

    Q_INVOKABLE OxAction* findAction(const QString& className) const;
    QList<OxAction*> getActions() const;
    // Adds the action of that class to `menu`; false when there is none.
    bool addActionToMenu(const QString& className, QMenu* menu) const;

    // Actions made at run time, found by their object name rather than their
    // class. The manager takes `action` (its object name must be set).
    void addCustomAction(OxAction* action);
    // An action named `name` that runs the script file `scriptFile` when
    // triggered; owned by the manager.
    Q_INVOKABLE OxAction* addCustomAction(const QString& name, const QString& scriptFile);
    // The index of the custom action named `name`, -1 for none.
    Q_INVOKABLE int findCustomAction(const QString& name) const;
    // Null for an index out of range.
    Q_INVOKABLE OxAction* getCustomAction(int index) const;

    // Sets and remembers the user's accelerator for an action class.
    void setAccel(const QString& className, const QKeySequence& accel);

Q_SIGNALS:
    void actionAdded(OxAction* action);

private:
    void applyAccel(OxAction* action) const;
    QList<OxAction*> m_actions;
    QList<OxAction*> m_customActions;
};
