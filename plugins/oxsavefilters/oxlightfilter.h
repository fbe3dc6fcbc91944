#pragma once

#include "oxpresetsavefilter.h"

// The "Light(s) Preset..." preset save filter.
class OxLightFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    OxLightFilter();
};
