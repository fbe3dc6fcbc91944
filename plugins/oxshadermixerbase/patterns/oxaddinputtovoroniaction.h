#pragma once

#include "math/oxaddinputaction.h"

// The add-input entry of a Voronoi brick's menu: adds an output pair.
class OxAddInputToVoroniAction : public OxAddInputAction {
    Q_OBJECT
public:
    OxAddInputToVoroniAction();
};
