#pragma once

#include "oxsavefilteraction.h"

// File > Save As > "Strinder Preset": runs OxStrinderFilter.
class OxStrinderFilterAction : public OxSaveFilterAction {
    Q_OBJECT
public:
    OxStrinderFilterAction();
};
