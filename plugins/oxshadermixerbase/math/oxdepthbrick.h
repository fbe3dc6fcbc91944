#pragma once

#include "oxdescribedbrick.h"

// The "Depth" brick: the depth of a point, the shaded point P unless fed.
class OxDepthBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxDepthBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
