#pragma once

#include "oxpaneaction.h"

// Shows and hides the Align pane.
class OxAlignPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxAlignPaneAction();
};
