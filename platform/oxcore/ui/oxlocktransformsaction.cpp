/*
 * Limits the base action's lock to transform values, so this action leaves the selection's morphs
 * out.
 */
#include "oxlocktransformsaction.h"

OxLockTransformsAction::OxLockTransformsAction()
    : OxNodeValuesAction(tr("Lock Transforms"), tr("Lock the transforms of the selected items against changes"), Selection,
                         OxNodeValues::Transforms, OxNodeValues::Lock)
{
}
