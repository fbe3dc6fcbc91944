#pragma once

#include "oxsavefilteraction.h"

// File > Save As > "Light(s) Preset...": runs OxLightFilter.
class OxLightFilterAction : public OxSaveFilterAction {
    Q_OBJECT
public:
    OxLightFilterAction();
};
