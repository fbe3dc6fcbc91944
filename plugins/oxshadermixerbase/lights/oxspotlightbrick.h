#pragma once

#include "oxdistancelightbrick.h"

// The "Spot Light" brick, a variant of the DistanceLightBrick; its own parameters and
// code are still to come.
class OxSpotLightBrick : public OxDistanceLightBrick {
    Q_OBJECT
public:
    OxSpotLightBrick();

    QString getPreferredName() const override;
};
