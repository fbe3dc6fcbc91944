/*
 * Passes the pane's name as text to the base action.
 */
#include "oxshaderbuilderpaneaction.h"

OxShaderBuilderPaneAction::OxShaderBuilderPaneAction() : OxPaneAction("OxShaderBuilderPane") {}
