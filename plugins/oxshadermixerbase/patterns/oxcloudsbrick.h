#pragma once

#include "oxsolidpatternbrick.h"

// The "Clouds" brick: puffy clouds, octaves of signed noise summed at a point.
class OxCloudsBrick : public OxSolidPatternBrick {
    Q_OBJECT
public:
    OxCloudsBrick();
};
