#pragma once

#include "oxsavefilteraction.h"

// File > Save As > "Materials Preset...": runs OxMaterialsFilter.
class OxMaterialsFilterAction : public OxSaveFilterAction {
    Q_OBJECT
public:
    OxMaterialsFilterAction();
};
