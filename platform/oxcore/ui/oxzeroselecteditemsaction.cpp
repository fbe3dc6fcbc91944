/*
 * Sets up the base action with Selection and AllValues, so it goes by selected items, not the
 * figure.
 */
#include "oxzeroselecteditemsaction.h"

OxZeroSelectedItemsAction::OxZeroSelectedItemsAction()
    : OxNodeValuesAction(tr("Zero Selected Items"), tr("Set every value of the selected items to zero (scales to 100%)"),
                         Selection, OxNodeValues::AllValues, OxNodeValues::Zero)
{
}
