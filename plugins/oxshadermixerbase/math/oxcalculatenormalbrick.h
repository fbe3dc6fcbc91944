#pragma once

#include "oxdescribedbrick.h"

// The "Calculate Normal" brick: the normal of the surface through a point, P unless fed,
// delivered on a vector output.
class OxCalculateNormalBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxCalculateNormalBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
