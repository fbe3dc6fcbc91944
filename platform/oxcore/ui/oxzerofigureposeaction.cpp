/*
 * Sets up the base action with Transforms alone, so the figure's morphs are not selected.
 */
#include "oxzerofigureposeaction.h"

OxZeroFigurePoseAction::OxZeroFigurePoseAction()
    : OxNodeValuesAction(tr("Zero Figure Pose"), tr("Set the selected figure's pose to zero (scales to 100%)"), Figure,
                         OxNodeValues::Transforms, OxNodeValues::Zero)
{
}
