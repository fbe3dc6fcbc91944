#pragma once

#include "oxdescribedbrick.h"

// The "Brick" brick: the colour of a running-bond brick wall, each brick
// a little brighter or darker, between filtered mortar lines.
class OxBrickBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxBrickBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
