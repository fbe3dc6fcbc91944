#pragma once

#include "oxstrinderswitchaction.h"

// "Play Audio", checked while the pane's playAudio switch is on.
class OxStrinderPlayAudioAction : public OxStrinderSwitchAction {
    Q_OBJECT
public:
    OxStrinderPlayAudioAction();
};
