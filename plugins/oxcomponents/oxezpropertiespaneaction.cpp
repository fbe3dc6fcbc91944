/*
 * Registers the pane's action under the pane's class name.
 */
#include "oxezpropertiespaneaction.h"

OxEzPropertiesPaneAction::OxEzPropertiesPaneAction() : OxPaneAction("OxEzPropertiesPane")
{
    updateOnlineHelp();
}
