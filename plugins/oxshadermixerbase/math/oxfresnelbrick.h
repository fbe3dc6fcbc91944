#pragma once

#include "oxshaderbrick.h"

// The "Fresnel" brick: the reflected and refracted parts of light at a surface of index ratio eta, with both directions.
class OxFresnelBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxFresnelBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
