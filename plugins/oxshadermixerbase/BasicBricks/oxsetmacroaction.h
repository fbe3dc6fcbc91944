#pragma once

#include "oxbrickaction.h"

// The brick action "Set Macro..."; what it does to its brick is still to come.
class OxSetMacroAction : public OxBrickAction {
    Q_OBJECT
public:
    OxSetMacroAction();
};
