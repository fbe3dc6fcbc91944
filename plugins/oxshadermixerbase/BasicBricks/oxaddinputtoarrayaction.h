#pragma once

#include "math/oxaddinputaction.h"

// The add-input entry of an array brick's menu.
class OxAddInputToArrayAction : public OxAddInputAction {
    Q_OBJECT
public:
    OxAddInputToArrayAction();
};
