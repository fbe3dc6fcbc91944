#pragma once

#include "oxnodepresetframe.h"

// The options of the camera preset ("Save Camera(s) Preset Options").
class OxCameraFilterFrame : public OxNodePresetFrame {
    Q_OBJECT
public:
    OxCameraFilterFrame();
};
