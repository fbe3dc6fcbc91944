/*
 * Places the quit command in the File menu with the platform's quit shortcut, and carries it out
 * by closing the main window.
 */
#include "oxexitaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"

OxExitAction::OxExitAction() : OxAction(tr("Exit"), tr("Quit Nuvora"))
{
    // The main window keeps it last in its menu.
    setMenuRole(QAction::QuitRole);
}

QString OxExitAction::getActionGroup() const
{
    return tr("File");
}

QString OxExitAction::getDefaultMenuPath() const
{
    return tr("File");
}

QKeySequence OxExitAction::getDefaultAccel() const
{
    return QKeySequence(QKeySequence::Quit);
}

void OxExitAction::executeAction()
{
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr)
        window->close();
}
