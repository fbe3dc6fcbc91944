#pragma once

#include "oxdescribedbrick.h"

// "Imager": the root of an imager shader's network; it assigns the pixel's
// Oi, Ci and alpha from its three inputs.
class OxSimpleImagerBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSimpleImagerBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
