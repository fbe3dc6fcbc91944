/*
 * Binds the inherited pane action to the class name "OxPropertiesPane".
 */
#include "oxpropertiespaneaction.h"

OxPropertiesPaneAction::OxPropertiesPaneAction() : OxPaneAction("OxPropertiesPane")
{
    updateOnlineHelp();
}
