#pragma once

#include "oxdescribedbrick.h"

// The "Area" brick: the area of the surface element at a point, through the
// shading language's area() with a "shading" or "dicing" strategy.
class OxAreaBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxAreaBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
