/*
 * Hands the base action its texts, its scope and the LimitsOn change; the work is inherited.
 */
#include "oxlimitsonaction.h"

OxLimitsOnAction::OxLimitsOnAction()
    : OxNodeValuesAction(tr("Limits On"), tr("Keep the values of the selected figure (or items) within their limits"),
                         FigureOrSelection, OxNodeValues::AllValues, OxNodeValues::LimitsOn)
{
}
