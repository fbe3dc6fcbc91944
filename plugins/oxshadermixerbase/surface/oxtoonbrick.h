#pragma once

#include "oxdescribedbrick.h"

// The "Toon" brick: posterises a colour, its brightness cut into bands with a soft step between them.
class OxToonBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxToonBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
