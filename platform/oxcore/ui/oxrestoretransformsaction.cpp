/*
 * Sets up the shared node values action to restore only the transforms of the selection.
 */
#include "oxrestoretransformsaction.h"

OxRestoreTransformsAction::OxRestoreTransformsAction()
    : OxNodeValuesAction(tr("Restore Transforms"), tr("Restore the selected items' transforms to the memorized values"),
                         Selection, OxNodeValues::Transforms, OxNodeValues::Restore)
{
}
