/*
 * Targets the figure rather than the selection, and has the base memorize AllValues, without
 * locking anything.
 */
#include "oxmemorizefigureaction.h"

OxMemorizeFigureAction::OxMemorizeFigureAction()
    : OxNodeValuesAction(tr("Memorize Figure"), tr("Memorize the selected figure's pose and morphs, which restoring puts back"),
                         Figure, OxNodeValues::AllValues, OxNodeValues::Memorize)
{
}
