#pragma once

#include "oxpresetsavefilter.h"

// The "Materials Preset..." preset save filter.
class OxMaterialsFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    OxMaterialsFilter();
};
