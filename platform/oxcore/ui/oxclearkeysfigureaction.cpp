/*
 * Holds no logic of its own: the arguments choose the figure as target, all values and key
 * clearing.
 */
#include "oxclearkeysfigureaction.h"

OxClearKeysFigureAction::OxClearKeysFigureAction()
    : OxNodeValuesAction(tr("Clear Figure Animation"),
                         tr("Remove the animation keys of the selected figure's pose and morphs, keeping the current values"),
                         Figure, OxNodeValues::AllValues, OxNodeValues::ClearKeys)
{
}
