#pragma once

#include "math/oxremoveinputaction.h"

// The remove-input entry of a Voronoi brick's menu: removes the last output pair.
class OxRemoveInputToVoroniAction : public OxRemoveInputAction {
    Q_OBJECT
public:
    OxRemoveInputToVoroniAction();
};
