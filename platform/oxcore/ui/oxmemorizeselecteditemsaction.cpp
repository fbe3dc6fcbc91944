/*
 * Fixes the scope, kind and operation of a node-values action; the base class does the work.
 */
#include "oxmemorizeselecteditemsaction.h"

OxMemorizeSelectedItemsAction::OxMemorizeSelectedItemsAction()
    : OxNodeValuesAction(tr("Memorize Selected Items"),
                         tr("Memorize every value of the selected items, which restoring puts back"), Selection,
                         OxNodeValues::AllValues, OxNodeValues::Memorize)
{
}
