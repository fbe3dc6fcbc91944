#pragma once

#include "oxremoveinputaction.h"

// The remove-input entry of an if-then-else brick's menu.
class OxRemoveInputToIfElseAction : public OxRemoveInputAction {
    Q_OBJECT
public:
    OxRemoveInputToIfElseAction();
};
