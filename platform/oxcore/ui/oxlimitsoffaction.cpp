/*
 * Hands the base action its texts, its scope and the LimitsOff change; the work is inherited.
 */
#include "oxlimitsoffaction.h"

OxLimitsOffAction::OxLimitsOffAction()
    : OxNodeValuesAction(tr("Limits Off"), tr("Let the values of the selected figure (or items) leave their limits"),
                         FigureOrSelection, OxNodeValues::AllValues, OxNodeValues::LimitsOff)
{
}
