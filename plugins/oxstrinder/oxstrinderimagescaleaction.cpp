/*
 * Opens the value dialog on the current pose and its layer, and waits until it closes; without a
 * current pose no dialog appears.
 */
#include "oxstrinderimagescaleaction.h"

#include "oxapp.h"
#include "oxfloatvaluedlg.h"
#include "oxmainwindow.h"

OxStrinderImageScaleAction::OxStrinderImageScaleAction()
    : OxStrinderActionBase(tr("Scale Image"), tr("Assigns scale for the image of a selected scale dot."))
{
    setObjectName(QStringLiteral("OxStrinderImageScaleAction"));
}

void OxStrinderImageScaleAction::executeAction()
{
    if (OxStrinderPose* pose = getCurrentPose()) {
        OxFloatValueDlg dialog(pose, getActiveLayer(), oxApp ? oxApp->getInterface() : nullptr, QString());
        dialog.exec();
    }
}
