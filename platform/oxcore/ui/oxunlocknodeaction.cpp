/*
 * Sets up the shared node values action to unlock all values on the selection.
 */
#include "oxunlocknodeaction.h"

OxUnlockNodeAction::OxUnlockNodeAction()
    : OxNodeValuesAction(tr("Unlock Node"), tr("Unlock every property of the selected items"), Selection, OxNodeValues::AllValues,
                         OxNodeValues::Unlock)
{
}
