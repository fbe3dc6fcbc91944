/*
 * Constructs the pane action by passing the name "OptClothPane" to its base.
 */
#include "optclothpaneaction.h"

OptClothPaneAction::OptClothPaneAction() : OxPaneAction("OptClothPane") {}
