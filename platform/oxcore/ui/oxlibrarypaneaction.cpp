/*
 * Tells the base action by name which pane to control, "OxLibraryPane".
 */
#include "oxlibrarypaneaction.h"

OxLibraryPaneAction::OxLibraryPaneAction() : OxPaneAction("OxLibraryPane") {}
