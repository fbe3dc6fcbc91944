#pragma once

#include "oxdescribedbrick.h"

// The "Ambient" brick: the ambient light at the point; it has no inputs.
class OxAmbientBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxAmbientBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
