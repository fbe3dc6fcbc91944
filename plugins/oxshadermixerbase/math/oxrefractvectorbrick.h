#pragma once

#include "oxshaderbrick.h"

// The "Refract Vector" brick: the incident direction bent through a surface of index ratio eta.
class OxRefractVectorBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxRefractVectorBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
