#pragma once

#include "oxdescribedbrick.h"

// The "Wave 2D" brick: circular sine waves around a centre in texture
// (s, t) space.
class OxWave2DBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxWave2DBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
