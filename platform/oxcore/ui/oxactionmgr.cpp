/*
 * Owns two separate lists: registered actions, looked up by class name, and run-time actions,
 * looked up by object name. New registered actions pass through addAction(), which detaches them
 * from their parent, sets the shortcut and emits actionAdded(). createActions() calls init() on
 * them afterwards.
 */
#include "oxactionmgr.h"

#include "oxaction.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxregisteredinstances.h"
#include "oxscriptfileaction.h"

#include <QMenu>

namespace {
const char kAcceleratorsGroup[] = "Accelerators";
}

OxActionMgr::OxActionMgr(QObject* parent) : QObject(parent) {}

OxActionMgr::~OxActionMgr()
{
    // addAction() removed the QObject parent of these actions, so freeing them falls to the
    // manager.
    qDeleteAll(m_actions);
    qDeleteAll(m_customActions);
}

QList<OxAction*> OxActionMgr::createActions()
{
    const QList<OxAction*> created = oxCreateRegisteredInstances<OxAction>(
        "action", [this](const QString& className) { return findAction(className) != nullptr; },
        [this](OxAction* action) { addAction(action); });
    // A separate pass, so that an init() can already find the other new actions through
    // findAction().
    for (OxAction* action : qAsConst(created))
        action->init();
    return created;
}

void OxActionMgr::addAction(OxAction* action)
{
    // The duplicate test compares pointers, not class names; of two instances of one class,
    // findAction() returns the one added first.
    if (!action || m_actions.contains(action))
        return;
    action->setParent(nullptr);
    m_actions << action;
    // Set before the signal, so that receivers already see the final shortcut.
    applyAccel(action);
    emit actionAdded(action);
}

void OxActionMgr::applyAccel(OxAction* action) const
{
    const OxAppSettings settings{QLatin1String(kAcceleratorsGroup)};
    const QString key = action->getClassName();
    // Tests whether the key exists, not whether its value is filled: a stored empty string gives
    // no shortcut instead of bringing back the default.
    action->setShortcut(settings.contains(key) ? QKeySequence(settings.getStringValue(key)) : action->getDefaultAccel());
}

OxAction* OxActionMgr::findAction(const QString& className) const
{
    for (OxAction* action : m_actions)
        if (action->getClassName() == className)
            return action;
    return nullptr;
}

void OxActionMgr::addCustomAction(OxAction* action)
{
    if (action && !m_customActions.contains(action))
        m_customActions.append(action);
}

OxAction* OxActionMgr::addCustomAction(const QString& name, const QString& scriptFile)
{
    // A custom action goes into its own list: it gets no stored accelerator, init() call or
    // actionAdded() signal here, and findAction() does not see it.
    auto* action = new OxScriptFileAction(name, scriptFile);
    addCustomAction(action);
    return action;
}

int OxActionMgr::findCustomAction(const QString& name) const
{
    for (int i = 0; i < m_customActions.size(); ++i)
        if (m_customActions.at(i)->objectName() == name)
            return i;
    return -1;
}

OxAction* OxActionMgr::getCustomAction(int index) const
{
    return m_customActions.value(index);
}

QList<OxAction*> OxActionMgr::getActions() const
{
    return m_actions;
}

bool OxActionMgr::addActionToMenu(const QString& className, QMenu* menu) const
{
    OxAction* action = findAction(className);
    if (!action || !menu)
        return false;
    menu->addAction(action);
    return true;
}

void OxActionMgr::setAccel(const QString& className, const QKeySequence& accel)
{
    // Stored even if no such action exists yet; applyAccel() then picks the value up when one is
    // added.
    OxAppSettings(QLatin1String(kAcceleratorsGroup)).setStringValue(className, accel.toString());
    if (OxAction* action = findAction(className))
        action->setShortcut(accel);
}
