#pragma once

#include "oxshaderbrick.h"

// The "Tile" brick: square tiles, each a diamond of the inner colour with
// the outer colour in its corners, between mortar lines; rows may be shifted
// by noise.
class OxTileBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxTileBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
