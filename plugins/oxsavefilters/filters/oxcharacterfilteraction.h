#pragma once

#include "oxsavefilteraction.h"

// File > Save As > "Character Preset...": runs OxCharacterFilter.
class OxCharacterFilterAction : public OxSaveFilterAction {
    Q_OBJECT
public:
    OxCharacterFilterAction();
};
