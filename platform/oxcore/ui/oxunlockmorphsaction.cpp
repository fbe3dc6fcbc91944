/*
 * Sets up the shared node values action to unlock morphs on the selection.
 */
#include "oxunlockmorphsaction.h"

OxUnlockMorphsAction::OxUnlockMorphsAction()
    : OxNodeValuesAction(tr("Unlock Morphs"), tr("Unlock the morphs of the selected items"), Selection, OxNodeValues::Morphs,
                         OxNodeValues::Unlock)
{
}
