#pragma once

#include "oxpaneaction.h"

// Shows and hides the "Parameters" pane.
class OxPropertiesPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxPropertiesPaneAction();
};
