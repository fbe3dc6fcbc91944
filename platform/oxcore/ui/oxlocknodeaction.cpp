/*
 * Differs from the narrower lock actions only in its value set, AllValues, passed to the base.
 */
#include "oxlocknodeaction.h"

OxLockNodeAction::OxLockNodeAction()
    : OxNodeValuesAction(tr("Lock Node"), tr("Lock every property of the selected items against changes"), Selection,
                         OxNodeValues::AllValues, OxNodeValues::Lock)
{
}
