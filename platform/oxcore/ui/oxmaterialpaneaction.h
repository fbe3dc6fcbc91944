#pragma once

#include "oxpaneaction.h"

// Shows and hides the material pane.
class OXCORE_EXPORT OxMaterialPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxMaterialPaneAction();
};
