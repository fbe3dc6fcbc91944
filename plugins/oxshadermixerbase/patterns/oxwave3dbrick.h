#pragma once

#include "oxdescribedbrick.h"

// The "Wave 3D" brick: spherical sine waves around a centre in the object
// space of the shaded point.
class OxWave3DBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxWave3DBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
