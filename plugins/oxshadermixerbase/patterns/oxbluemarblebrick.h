#pragma once

#include "oxsolidpatternbrick.h"

// The "Marble" brick: the top of a turbulence whose octaves follow the sample size, a vein mask.
class OxBlueMarbleBrick : public OxSolidPatternBrick {
    Q_OBJECT
public:
    OxBlueMarbleBrick();
};
