#pragma once

#include "oxdescribedbrick.h"

// The "Spots" brick: a float spot mask, scaled noise of the point cut to zero
// below a threshold.
class OxSpotsBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSpotsBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
