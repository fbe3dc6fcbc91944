/*
 * Sets up the shared node values action to restore all values of a figure.
 */
#include "oxrestorefigureaction.h"

OxRestoreFigureAction::OxRestoreFigureAction()
    : OxNodeValuesAction(tr("Restore Figure"), tr("Restore the selected figure's pose and morphs to the memorized values"),
                         Figure, OxNodeValues::AllValues, OxNodeValues::Restore)
{
}
