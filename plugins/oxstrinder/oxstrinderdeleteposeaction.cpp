/*
 * Hands the current pose to its layer's removePose, which deletes it and works out the varying
 * flags again; without one nothing happens.
 */
#include "oxstrinderdeleteposeaction.h"

#include "oxstrinderlayer.h"

OxStrinderDeletePoseAction::OxStrinderDeletePoseAction()
    : OxStrinderActionBase(tr("Delete Selected Pose"), tr("Delete the currently selected pose dot."))
{
    setObjectName(QStringLiteral("OxStrinderDeletePoseAction"));
}

void OxStrinderDeletePoseAction::executeAction()
{
    OxStrinderLayer* layer = getActiveLayer();
    if (OxStrinderPose* pose = getCurrentPose())
        layer->removePose(pose);
}
