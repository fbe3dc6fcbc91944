#pragma once

#include "math/oxremoveinputaction.h"

// The remove-input entry of an array brick's menu.
class OxRemoveInputToArrayAction : public OxRemoveInputAction {
    Q_OBJECT
public:
    OxRemoveInputToArrayAction();
};
