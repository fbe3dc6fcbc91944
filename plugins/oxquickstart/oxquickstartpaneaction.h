#pragma once

#include "oxpaneaction.h"

// Shows and hides the quick-start pane.
class OxQuickstartPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxQuickstartPaneAction();
};
