/*
 * The string must match the pane's class name, or the main window hides the pane as unoffered.
 */
#include "oxmaterialpaneaction.h"

OxMaterialPaneAction::OxMaterialPaneAction() : OxPaneAction("OxMaterialPane") {}
