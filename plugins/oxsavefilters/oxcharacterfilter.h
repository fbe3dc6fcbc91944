#pragma once

#include "oxpresetsavefilter.h"

// The "Character Preset..." preset save filter.
class OxCharacterFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    OxCharacterFilter();
};
