#pragma once

#include "oxshaderbrick.h"

// The "Skin" brick: an oily Fresnel sheen over light scattered once in three layers below the surface.
class OxSkinBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSkinBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
