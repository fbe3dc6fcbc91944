/*
 * Sets up the shared node values action to unlock transforms on the selection.
 */
#include "oxunlocktransformsaction.h"

OxUnlockTransformsAction::OxUnlockTransformsAction()
    : OxNodeValuesAction(tr("Unlock Transforms"), tr("Unlock the transforms of the selected items"), Selection,
                         OxNodeValues::Transforms, OxNodeValues::Unlock)
{
}
