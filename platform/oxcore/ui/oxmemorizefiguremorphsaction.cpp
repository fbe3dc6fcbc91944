/*
 * Narrows the base action's memorizing to the figure's morph values; its transforms are not part
 * of the set.
 */
#include "oxmemorizefiguremorphsaction.h"

OxMemorizeFigureMorphsAction::OxMemorizeFigureMorphsAction()
    : OxNodeValuesAction(tr("Memorize Figure Morphs"), tr("Memorize the selected figure's morphs, which restoring puts back"),
                         Figure, OxNodeValues::Morphs, OxNodeValues::Memorize)
{
}
