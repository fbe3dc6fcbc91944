/*
 * Offers a View menu command, on the plain F key, that has the active viewport frame its camera.
 */
#include "oxframeviewaction.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

OxFrameViewAction::OxFrameViewAction() : OxAction(tr("Frame All"), tr("Fit everything into the active viewport")) {}

QString OxFrameViewAction::getActionGroup() const
{
    return tr("View");
}

QString OxFrameViewAction::getDefaultMenuPath() const
{
    return tr("View");
}

QKeySequence OxFrameViewAction::getDefaultAccel() const
{
    return QKeySequence(Qt::Key_F);
}

void OxFrameViewAction::executeAction()
{
    OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr;
    // Without an application, a viewport manager or an active viewport, the command does nothing.
    if (OxViewport* viewport = viewports ? viewports->getActiveViewport() : nullptr)
        viewport->get3DViewport()->frameCamera();
}
