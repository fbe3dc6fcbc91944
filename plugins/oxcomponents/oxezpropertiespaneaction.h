#pragma once

#include "oxpaneaction.h"

// Shows and hides the "Shape" pane.
class OxEzPropertiesPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxEzPropertiesPaneAction();
};
