/*
 * Pose here means the Transforms value set: the base memorizes those for the figure and leaves
 * morphs out.
 */
#include "oxmemorizefigureposeaction.h"

OxMemorizeFigurePoseAction::OxMemorizeFigurePoseAction()
    : OxNodeValuesAction(tr("Memorize Figure Pose"), tr("Memorize the selected figure's pose, which restoring puts back"), Figure,
                         OxNodeValues::Transforms, OxNodeValues::Memorize)
{
}
