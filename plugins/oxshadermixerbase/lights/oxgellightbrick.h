#pragma once

#include "oxdistancelightbrick.h"

// The "Gel Light" brick, a variant of the DistanceLightBrick; its own parameters and
// code are still to come.
class OxGelLightBrick : public OxDistanceLightBrick {
    Q_OBJECT
public:
    OxGelLightBrick();

    QString getPreferredName() const override;
};
