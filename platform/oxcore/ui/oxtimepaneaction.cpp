/*
 * Ties the pane action to OxTimePane by its class name.
 */
#include "oxtimepaneaction.h"

OxTimePaneAction::OxTimePaneAction() : OxPaneAction("OxTimePane") {}
