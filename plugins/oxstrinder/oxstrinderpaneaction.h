#pragma once

#include "oxpaneaction.h"

// Shows and hides the Strinder pane.
class OxStrinderPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxStrinderPaneAction();
};
