#pragma once

#include "oxdescribedbrick.h"

// The "Refract Vector" brick: the incident direction bent through a surface of index ratio eta.
class OxRefractVectorBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxRefractVectorBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
