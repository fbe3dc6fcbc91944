#pragma once

#include "oxbrickaction.h"

// The brick action "Add input..."; what it does to its brick is still to come.
class OxAddInputToIfElseAction : public OxBrickAction {
    Q_OBJECT
public:
    OxAddInputToIfElseAction();
};
