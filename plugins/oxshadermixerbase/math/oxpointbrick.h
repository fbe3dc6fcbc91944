#pragma once

#include "oxdescribedbrick.h"

// The "Point" brick: builds a point from three floats.
class OxPointBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxPointBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
