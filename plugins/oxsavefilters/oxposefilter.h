#pragma once

#include "oxpresetsavefilter.h"

// The "Pose Preset..." preset save filter.
class OxPoseFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    OxPoseFilter();
};
