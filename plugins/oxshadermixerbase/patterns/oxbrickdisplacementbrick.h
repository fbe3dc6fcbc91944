#pragma once

#include "oxshaderbrick.h"

// The "Brick Displacement" brick: the relief of the brick wall of the
// "Brick" brick, grooves along the mortar and pits on the bricks.
class OxBrickDisplacementBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBrickDisplacementBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
