/*
 * Gives the base action the class name of the pane it works on.
 */
#include "oxscriptedstepspaneaction.h"

OxScriptedStepsPaneAction::OxScriptedStepsPaneAction() : OxPaneAction("OxScriptedStepsPane") {}
