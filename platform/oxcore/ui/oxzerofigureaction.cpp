/*
 * Sets up the base action to zero all values, pose and morphs, of the figure.
 */
#include "oxzerofigureaction.h"

OxZeroFigureAction::OxZeroFigureAction()
    : OxNodeValuesAction(tr("Zero Figure"), tr("Set the selected figure's pose and morphs to zero (scales to 100%)"), Figure,
                         OxNodeValues::AllValues, OxNodeValues::Zero)
{
}
