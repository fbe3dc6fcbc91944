#pragma once

#include "oxdescribedbrick.h"

// The "Toon Outline" brick: darkens a colour where the surface turns away from the viewer, drawing silhouettes.
class OxToonOutlineBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxToonOutlineBrick();

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
