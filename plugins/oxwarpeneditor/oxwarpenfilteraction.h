#pragma once

#include "oxsavefilteraction.h"

// File > Save As > Warpen Preset...: runs OxWarpenFilter.
class OxWarpenFilterAction : public OxSaveFilterAction {
    Q_OBJECT
public:
    OxWarpenFilterAction();
};
