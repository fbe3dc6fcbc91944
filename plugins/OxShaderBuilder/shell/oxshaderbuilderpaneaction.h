#pragma once

#include "oxpaneaction.h"

// Shows and hides the visible shader-builder pane.
class OxShaderBuilderPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxShaderBuilderPaneAction();
};
