#pragma once

#include "oxpaneaction.h"

// Shows and hides the timeline pane.
class OXCORE_EXPORT OxTimePaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxTimePaneAction();
};
