/*
 * Sets up the shared node values action to restore only the morphs of a figure.
 */
#include "oxrestorefiguremorphsaction.h"

OxRestoreFigureMorphsAction::OxRestoreFigureMorphsAction()
    : OxNodeValuesAction(tr("Restore Figure Morphs"), tr("Restore the selected figure's morphs to the memorized values"), Figure,
                         OxNodeValues::Morphs, OxNodeValues::Restore)
{
}
