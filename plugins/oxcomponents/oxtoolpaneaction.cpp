/*
 * Binds the inherited pane action to the class name "OxToolPane".
 */
#include "oxtoolpaneaction.h"

OxToolPaneAction::OxToolPaneAction() : OxPaneAction("OxToolPane")
{
    updateOnlineHelp();
}
