#pragma once

#include "oxshaderbrick.h"

// The "Checker" brick: a checkerboard of two colours over the texture
// coordinates, anti-aliased by the pixel footprint.
class OxCheckerBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxCheckerBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
