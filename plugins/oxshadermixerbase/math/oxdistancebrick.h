#pragma once

#include "oxdescribedbrick.h"

// The "Distance" brick: the distance between two points, both the origin unless fed.
class OxDistanceBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxDistanceBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
