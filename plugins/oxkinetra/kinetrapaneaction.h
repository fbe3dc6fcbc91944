#pragma once

#include "oxpaneaction.h"

// Shows and hides the template posing pane.
class KinetraPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    KinetraPaneAction();
};
