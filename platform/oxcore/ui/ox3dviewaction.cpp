/*
 * Puts the active viewport back to the scene by clearing its view, and does nothing when the
 * application, its main window or an active viewport is absent.
 */
#include "ox3dviewaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

Ox3DViewAction::Ox3DViewAction() : OxAction(tr("3D View"), tr("Show the scene in the active viewport")) {}

QString Ox3DViewAction::getActionGroup() const
{
    return tr("View Selection");
}

void Ox3DViewAction::executeAction()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    OxViewport* viewport = window ? window->getViewportMgr()->getActiveViewport() : nullptr;
    if (viewport)
        viewport->setView(nullptr);
}
