#pragma once

#include "oxpaneaction.h"

// Shows and hides the "Tool" pane.
class OxToolPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxToolPaneAction();
};
