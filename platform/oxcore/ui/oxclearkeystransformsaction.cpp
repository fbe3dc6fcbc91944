/*
 * Combines the Selection target with the Transforms value set, so keys on other values are not
 * covered.
 */
#include "oxclearkeystransformsaction.h"

OxClearKeysTransformsAction::OxClearKeysTransformsAction()
    : OxNodeValuesAction(tr("Clear Transforms Animation"),
                         tr("Remove the animation keys of the selected items' transforms, keeping the current values"), Selection,
                         OxNodeValues::Transforms, OxNodeValues::ClearKeys)
{
}
