#pragma once

#include "oxdescribedbrick.h"

// The "Tiler" brick: repeats and shifts the texture coordinates, each
// becoming (coordinate * frequency + offset) modulo 1.
class OxTilerBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxTilerBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
