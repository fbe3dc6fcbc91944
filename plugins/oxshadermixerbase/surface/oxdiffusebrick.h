#pragma once

#include "oxdescribedbrick.h"

// The "Diffuse" brick: the Lambertian light reaching the front of the
// surface, times a colour.
class OxDiffuseBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxDiffuseBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

protected:
    // `codeTemplate` filled with the expressions of "diffColor", "vecNf" and "color".
    OxShaderString* diffuseCall(const char* codeTemplate, const QStringList& varCallNames, const QStringList& varArgNames) const;
};
