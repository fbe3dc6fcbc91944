#pragma once

#include "oxsavefilteraction.h"

// File > Save As > "Camera(s) Preset...": runs OxCameraFilter.
class OxCameraFilterAction : public OxSaveFilterAction {
    Q_OBJECT
public:
    OxCameraFilterAction();
};
