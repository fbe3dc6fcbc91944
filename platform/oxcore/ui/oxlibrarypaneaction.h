#pragma once

#include "oxpaneaction.h"

// Shows and hides the library pane.
class OXCORE_EXPORT OxLibraryPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxLibraryPaneAction();
};
