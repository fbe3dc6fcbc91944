/*
 * Sets up the node-values base class to memorize transforms alone, for the selected items.
 */
#include "oxmemorizetransformsaction.h"

OxMemorizeTransformsAction::OxMemorizeTransformsAction()
    : OxNodeValuesAction(tr("Memorize Transforms"), tr("Memorize the selected items' transforms, which restoring puts back"),
                         Selection, OxNodeValues::Transforms, OxNodeValues::Memorize)
{
}
