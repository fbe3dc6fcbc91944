/*
 * Passes the pose from getCurrentPose() to the active layer's setPose() when triggered; without a
 * current pose nothing is saved.
 */
#include "oxstrinderupdateposeaction.h"

#include "oxstrinderlayer.h"

OxStrinderUpdatePoseAction::OxStrinderUpdatePoseAction()
    : OxStrinderActionBase(tr("Update Selected Pose"), tr("Saves the figure's current pose to the selected pose dot."))
{
    setObjectName(QStringLiteral("OxStrinderUpdatePoseAction"));
}

void OxStrinderUpdatePoseAction::executeAction()
{
    OxStrinderLayer* layer = getActiveLayer();
    if (OxStrinderPose* pose = getCurrentPose())
        layer->setPose(pose);
}
