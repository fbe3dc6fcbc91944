/*
 * Sets up the base action with Selection and Transforms, leaving other kinds of value out.
 */
#include "oxzerotransformsaction.h"

OxZeroTransformsAction::OxZeroTransformsAction()
    : OxNodeValuesAction(tr("Zero Transforms"), tr("Set the selected items' transforms to zero (scales to 100%)"), Selection,
                         OxNodeValues::Transforms, OxNodeValues::Zero)
{
}
