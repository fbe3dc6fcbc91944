#pragma once

#include "oxdescribedbrick.h"

// The "Checker" brick: a checkerboard of two colours over the texture
// coordinates, anti-aliased by the pixel footprint.
class OxCheckerBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxCheckerBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
