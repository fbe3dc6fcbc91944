#pragma once

#include "oxshaderbrick.h"

// The "Components" brick: splits a point, P unless fed, into its three coordinates.
class OxComponentBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxComponentBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
