/*
 * Sets up the shared node values action to restore all values of the selection.
 */
#include "oxrestoreselecteditemsaction.h"

OxRestoreSelectedItemsAction::OxRestoreSelectedItemsAction()
    : OxNodeValuesAction(tr("Restore Selected Items"), tr("Restore every value of the selected items to the memorized values"),
                         Selection, OxNodeValues::AllValues, OxNodeValues::Restore)
{
}
