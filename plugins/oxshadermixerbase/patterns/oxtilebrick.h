#pragma once

#include "oxdescribedbrick.h"

// The "Tile" brick: square tiles, each a diamond of the inner colour with
// the outer colour in its corners, between mortar lines; rows may be shifted
// by noise.
class OxTileBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxTileBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
