#pragma once

#include "oxpaneaction.h"

// Shows and hides the Steps pane.
class OxScriptedStepsPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxScriptedStepsPaneAction();
};
