#pragma once

#include "oxdescribedbrick.h"

// The "Skin" brick: an oily Fresnel sheen over light scattered once in three layers below the surface.
class OxSkinBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSkinBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
