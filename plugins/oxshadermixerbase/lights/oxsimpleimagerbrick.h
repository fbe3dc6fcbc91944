#pragma once

#include "oxshaderbrick.h"

// "Imager": the root of an imager shader's network; it assigns the pixel's
// Oi, Ci and alpha from its three inputs.
class OxSimpleImagerBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSimpleImagerBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
