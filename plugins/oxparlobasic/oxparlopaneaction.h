#pragma once

#include "oxpaneaction.h"

// Shows and hides the lip-sync pane.
class OxParloPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxParloPaneAction();
};
