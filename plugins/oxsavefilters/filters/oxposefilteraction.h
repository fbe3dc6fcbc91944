#pragma once

#include "oxsavefilteraction.h"

// File > Save As > "Pose Preset...": runs OxPoseFilter.
class OxPoseFilterAction : public OxSaveFilterAction {
    Q_OBJECT
public:
    OxPoseFilterAction();
};
