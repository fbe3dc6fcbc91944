#pragma once

#include "oxpaneaction.h"

// Shows and hides the cloth pane.
class OptClothPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OptClothPaneAction();
};
