#pragma once

#include "oxdescribedbrick.h"

// The "Velvet" brick: a sheen of light scattered back towards its source and a rim at grazing view angles.
class OxVelvetBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxVelvetBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
