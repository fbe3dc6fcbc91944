#pragma once

#include "oxsavefilteraction.h"

// File > Save As > "Shader Preset...": runs OxShaderFilter.
class OxShaderFilterAction : public OxSaveFilterAction {
    Q_OBJECT
public:
    OxShaderFilterAction();
};
