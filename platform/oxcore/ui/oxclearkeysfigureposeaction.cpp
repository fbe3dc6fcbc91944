/*
 * Selects the Transforms value set for what the user sees as the pose, leaving morphs out.
 */
#include "oxclearkeysfigureposeaction.h"

OxClearKeysFigurePoseAction::OxClearKeysFigurePoseAction()
    : OxNodeValuesAction(tr("Clear Figure Pose Animation"),
                         tr("Remove the animation keys of the selected figure's pose, keeping the current values"), Figure,
                         OxNodeValues::Transforms, OxNodeValues::ClearKeys)
{
}
