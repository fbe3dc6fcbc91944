#pragma once

#include "math/oxvariableinputaction.h"

// The macro brick's menu entry "Set Macro...": reads a custom-block file the
// user picks into the brick.
class OxSetMacroAction : public OxVariableInputAction {
    Q_OBJECT
public:
    OxSetMacroAction();

public Q_SLOTS:
    void doTrigger() override;
};
