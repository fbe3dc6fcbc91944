#pragma once

#include "oxstrinderswitchaction.h"

// "Fill Skipped Frames", checked while the pane's fillFrames switch is on.
class OxStrinderFillFramesAction : public OxStrinderSwitchAction {
    Q_OBJECT
public:
    OxStrinderFillFramesAction();
};
