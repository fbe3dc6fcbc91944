#pragma once

#include "oxshaderbrick.h"

// The "Brick" brick: the colour of a running-bond brick wall, each brick
// a little brighter or darker, between filtered mortar lines.
class OxBrickBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBrickBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
