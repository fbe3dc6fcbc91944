#pragma once

#include "oxpaneaction.h"

// Shows and hides the Warpen pane.
class OxWarpenPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxWarpenPaneAction();
};
