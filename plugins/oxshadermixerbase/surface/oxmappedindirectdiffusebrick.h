#pragma once

#include "oxdescribedbrick.h"

// The "Mapped Indirect Diffuse" brick: diffuse light from the surroundings
// as an environment map file gives it.
class OxMappedIndirectDiffuseBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxMappedIndirectDiffuseBrick();

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
