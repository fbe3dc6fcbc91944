#pragma once

#include "oxshaderbrick.h"

// The "Clay" brick: the diffuse light of a rough surface after the Oren-Nayar model.
class OxClayBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxClayBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
