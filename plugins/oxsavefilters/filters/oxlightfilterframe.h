#pragma once

#include "oxnodepresetframe.h"

// The options of the light preset ("Save Light(s) Preset Options").
class OxLightFilterFrame : public OxNodePresetFrame {
    Q_OBJECT
public:
    OxLightFilterFrame();
};
