#pragma once

#include "oxdescribedbrick.h"

// The "Indirect Diffuse" brick: ray-traced diffuse light from the surroundings,
// with the occlusion and the average direction of the light as extra outputs.
class OxIndirectDiffuseBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxIndirectDiffuseBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
