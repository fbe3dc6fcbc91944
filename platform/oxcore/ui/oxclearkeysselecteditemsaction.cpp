/*
 * Passes Selection rather than Figure as the target, with all values and the key-clearing
 * operation.
 */
#include "oxclearkeysselecteditemsaction.h"

OxClearKeysSelectedItemsAction::OxClearKeysSelectedItemsAction()
    : OxNodeValuesAction(tr("Clear Selected Items Animation"),
                         tr("Remove the animation keys of every value of the selected items, keeping the current values"),
                         Selection, OxNodeValues::AllValues, OxNodeValues::ClearKeys)
{
}
