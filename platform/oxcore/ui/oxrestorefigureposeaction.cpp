/*
 * Sets up the shared node values action to restore only the transforms of a figure.
 */
#include "oxrestorefigureposeaction.h"

OxRestoreFigurePoseAction::OxRestoreFigurePoseAction()
    : OxNodeValuesAction(tr("Restore Figure Pose"), tr("Restore the selected figure's pose to the memorized values"), Figure,
                         OxNodeValues::Transforms, OxNodeValues::Restore)
{
}
