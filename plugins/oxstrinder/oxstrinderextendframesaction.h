#pragma once

#include "oxstrinderswitchaction.h"

// "Extend Frames", checked while the pane's extendFrames switch is on.
class OxStrinderExtendFramesAction : public OxStrinderSwitchAction {
    Q_OBJECT
public:
    OxStrinderExtendFramesAction();
};
