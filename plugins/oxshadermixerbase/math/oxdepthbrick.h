#pragma once

#include "oxshaderbrick.h"

// The "Depth" brick: the depth of a point, the shaded point P unless fed.
class OxDepthBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDepthBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
