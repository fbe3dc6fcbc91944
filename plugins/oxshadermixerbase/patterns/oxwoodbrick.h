#pragma once

#include "oxsolidpatternbrick.h"

// The "Wood" brick: oak growth rings around the z axis with noise, trunk wobble and grain.
class OxWoodBrick : public OxSolidPatternBrick {
    Q_OBJECT
public:
    OxWoodBrick();
};
