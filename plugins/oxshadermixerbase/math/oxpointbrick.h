#pragma once

#include "oxshaderbrick.h"

// The "Point" brick: builds a point from three floats.
class OxPointBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxPointBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
