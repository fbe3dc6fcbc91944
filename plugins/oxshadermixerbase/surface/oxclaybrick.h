#pragma once

#include "oxdescribedbrick.h"

// The "Clay" brick: the diffuse light of a rough surface after the Oren-Nayar model.
class OxClayBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxClayBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
