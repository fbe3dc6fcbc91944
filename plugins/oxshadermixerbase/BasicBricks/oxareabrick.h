#pragma once

#include "oxshaderbrick.h"

// The "Area" brick: the area of the surface element at a point, through the
// shading language's area() with a "shading" or "dicing" strategy.
class OxAreaBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxAreaBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
