#pragma once

#include "oxdescribedbrick.h"

// The "Fresnel" brick: the reflected and refracted parts of light at a surface of index ratio eta, with both directions.
class OxFresnelBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxFresnelBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
