#pragma once

#include "oxdescribedbrick.h"

// The "Length" brick: the length of a vector.
class OxLengthBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxLengthBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
