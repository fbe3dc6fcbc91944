#pragma once

#include "oxaddinputaction.h"

// The add-input entry of a summing brick's menu.
class OxAddInputToSummingAction : public OxAddInputAction {
    Q_OBJECT
public:
    OxAddInputToSummingAction();
};
