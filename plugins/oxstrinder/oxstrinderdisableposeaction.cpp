/*
 * Flips the current pose's disabled flag, then refreshes the view's image, the blend and the view
 * itself.
 */
#include "oxstrinderdisableposeaction.h"

#include "oxstrinderlayer.h"
#include "oxstrinderlayerview.h"
#include "oxstrinderpose.h"

OxStrinderDisablePoseAction::OxStrinderDisablePoseAction()
    : OxStrinderActionBase(tr("Toggle Enabled"), tr("Turns the influence of the pose dot on/off."))
{
    setObjectName(QStringLiteral("OxStrinderDisablePoseAction"));
}

void OxStrinderDisablePoseAction::executeAction()
{
    OxStrinderPose* pose = getCurrentPose();
    if (!pose)
        return;
    OxStrinderLayer* layer = getActiveLayer();
    pose->setDisabled(!pose->isDisabled());
    if (layer->getView())
        layer->getView()->refreshImage();
    // Blends from the enabled poses alone; with fewer than two left the figure keeps its present
    // values.
    layer->applyBlend();
    if (layer->getView())
        layer->getView()->update();
}
