#pragma once

#include "oxsavefilteraction.h"

// File > Save As > "UV Preset...": runs OxUVSetFilter.
class OxUVSetFilterAction : public OxSaveFilterAction {
    Q_OBJECT
public:
    OxUVSetFilterAction();
};
