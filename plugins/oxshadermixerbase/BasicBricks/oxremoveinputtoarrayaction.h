#pragma once

#include "oxbrickaction.h"

// The brick action "Remove Input..."; what it does to its brick is still to come.
class OxRemoveInputToArrayAction : public OxBrickAction {
    Q_OBJECT
public:
    OxRemoveInputToArrayAction();
};
