#pragma once

#include "oxshaderbrick.h"

// The "Mapped Indirect Diffuse" brick: diffuse light from the surroundings
// as an environment map file gives it.
class OxMappedIndirectDiffuseBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxMappedIndirectDiffuseBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
