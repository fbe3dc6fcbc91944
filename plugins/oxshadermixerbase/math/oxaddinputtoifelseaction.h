#pragma once

#include "oxaddinputaction.h"

// The add-input entry of an if-then-else brick's menu.
class OxAddInputToIfElseAction : public OxAddInputAction {
    Q_OBJECT
public:
    OxAddInputToIfElseAction();
};
