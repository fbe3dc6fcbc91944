#pragma once

#include "oxdescribedbrick.h"

// The "Brick Displacement" brick: the relief of the brick wall of the
// "Brick" brick, grooves along the mortar and pits on the bricks.
class OxBrickDisplacementBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxBrickDisplacementBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
