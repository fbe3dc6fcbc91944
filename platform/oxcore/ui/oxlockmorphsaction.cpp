/*
 * Passes the base action its whole behaviour: morph values only, lock operation, applied to the
 * selection.
 */
#include "oxlockmorphsaction.h"

OxLockMorphsAction::OxLockMorphsAction()
    : OxNodeValuesAction(tr("Lock Morphs"), tr("Lock the morphs of the selected items against changes"), Selection,
                         OxNodeValues::Morphs, OxNodeValues::Lock)
{
}
