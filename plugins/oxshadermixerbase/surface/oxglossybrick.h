#pragma once

#include "oxshaderbrick.h"

// The "Glossy" brick: a sharp-edged highlight, the Blinn term pushed through a smooth step.
class OxGlossyBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxGlossyBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
