#pragma once

#include "oxpresetsavefilter.h"

// The "Camera(s) Preset..." preset save filter.
class OxCameraFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    OxCameraFilter();
};
