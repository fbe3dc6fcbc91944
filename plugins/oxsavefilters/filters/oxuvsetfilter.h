#pragma once

#include "oxpresetsavefilter.h"

// The "UV Preset..." preset save filter.
class OxUVSetFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    OxUVSetFilter();
};
