/*
 * Sets up the base action with Morphs alone, so the figure's pose is not selected.
 */
#include "oxzerofiguremorphsaction.h"

OxZeroFigureMorphsAction::OxZeroFigureMorphsAction()
    : OxNodeValuesAction(tr("Zero Figure Morphs"), tr("Set the selected figure's morphs to zero (scales to 100%)"), Figure,
                         OxNodeValues::Morphs, OxNodeValues::Zero)
{
}
