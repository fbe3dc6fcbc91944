#pragma once

#include "oxshaderbrick.h"

// The "Diffuse" brick: the Lambertian light reaching the front of the
// surface, times a colour.
class OxDiffuseBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDiffuseBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

protected:
    // `codeTemplate` filled with the expressions of "diffColor", "vecNf" and "color".
    OxShaderString* diffuseCall(const char* codeTemplate, const QStringList& varCallNames, const QStringList& varArgNames) const;
};
