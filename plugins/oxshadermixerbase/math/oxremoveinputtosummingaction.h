#pragma once

#include "oxremoveinputaction.h"

// The remove-input entry of a summing brick's menu.
class OxRemoveInputToSummingAction : public OxRemoveInputAction {
    Q_OBJECT
public:
    OxRemoveInputToSummingAction();
};
