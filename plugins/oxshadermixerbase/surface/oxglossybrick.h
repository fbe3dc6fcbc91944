#pragma once

#include "oxdescribedbrick.h"

// The "Glossy" brick: a sharp-edged highlight, the Blinn term pushed through a smooth step.
class OxGlossyBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxGlossyBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
