/*
 * Puts a newly created UV view into the active viewport of the main window, and gives up when the
 * application, the window or the viewport is not there.
 */
#include "oxuvviewaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxuvview.h"
#include "oxverify.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

OxUVViewAction::OxUVViewAction() : OxAction(tr("UV View"), tr("Show UV View")) {}

QString OxUVViewAction::getActionGroup() const
{
    return tr("View Selection");
}

void OxUVViewAction::executeAction()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window)
        return;
    // The manager may be null as well; either case ends in the report below.
    OxViewport* viewport = window->getViewportMgr() ? window->getViewportMgr()->getActiveViewport() : nullptr;
    if (!viewport) {
        oxReportProgrammingError(__FILE__, __LINE__, QStringLiteral("No active viewport, cannot show the UV View."));
        return;
    }
    viewport->setView(new OxUVView);
}
