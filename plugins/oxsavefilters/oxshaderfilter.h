#pragma once

#include "oxpresetsavefilter.h"

// The "Shader Preset..." preset save filter.
class OxShaderFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    OxShaderFilter();
};
