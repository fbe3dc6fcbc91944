/*
 * Names the menu and group of the action and leaves the switch itself to the main window, reached
 * through the application object if there is one.
 */
#include "oxfullscreenaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"

OxFullScreenAction::OxFullScreenAction()
    : OxAction(QStringLiteral("Go Full Screen"), QStringLiteral("Make the main viewport Full Screen"))
{
}

QString OxFullScreenAction::getActionGroup() const
{
    return tr("View");
}

QString OxFullScreenAction::getDefaultMenuPath() const
{
    return QStringLiteral("&View");
}

void OxFullScreenAction::executeAction()
{
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr)
        window->goFullScreen();
}
