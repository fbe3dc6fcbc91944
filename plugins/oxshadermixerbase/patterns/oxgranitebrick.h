#pragma once

#include "oxsolidpatternbrick.h"

// The "Granite" brick: six octaves of centred noise on the incident vector.
class OxGraniteBrick : public OxSolidPatternBrick {
    Q_OBJECT
public:
    OxGraniteBrick();
};
