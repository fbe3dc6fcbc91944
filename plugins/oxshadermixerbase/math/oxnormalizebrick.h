#pragma once

#include "oxdescribedbrick.h"

// The "Normalize" brick: a vector scaled to unit length.
class OxNormalizeBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxNormalizeBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
