/*
 * Narrows the figure-wide key clearing to the Morphs value set, so transform keys are not part of
 * it.
 */
#include "oxclearkeysfiguremorphsaction.h"

OxClearKeysFigureMorphsAction::OxClearKeysFigureMorphsAction()
    : OxNodeValuesAction(tr("Clear Figure Morphs Animation"),
                         tr("Remove the animation keys of the selected figure's morphs, keeping the current values"), Figure,
                         OxNodeValues::Morphs, OxNodeValues::ClearKeys)
{
}
