#pragma once

#include "oxdescribedbrick.h"

// The "Components" brick: splits a point, P unless fed, into its three coordinates.
class OxComponentBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxComponentBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
