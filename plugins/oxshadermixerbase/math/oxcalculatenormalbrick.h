#pragma once

#include "oxshaderbrick.h"

// The "Calculate Normal" brick: the normal of the surface through a point, P unless fed,
// delivered on a vector output.
class OxCalculateNormalBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxCalculateNormalBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
