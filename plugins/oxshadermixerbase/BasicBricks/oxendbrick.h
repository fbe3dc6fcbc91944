#pragma once

#include "oxdescribedbrick.h"

// The "Dead End" brick: one float input and no code, a sink for an output
// that feeds nothing else.
class OxEndBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxEndBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    // No code: null.
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
