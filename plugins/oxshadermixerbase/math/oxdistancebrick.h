#pragma once

#include "oxshaderbrick.h"

// The "Distance" brick: the distance between two points, both the origin unless fed.
class OxDistanceBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDistanceBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
