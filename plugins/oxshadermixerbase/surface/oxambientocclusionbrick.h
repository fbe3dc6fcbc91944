#pragma once

#include "oxdescribedbrick.h"

// The "Ambient Occlusion" brick: the light that gets through from the shading
// point to a point at a given distance along a direction, traced by the
// renderer's transmission(), as a colour.
class OxAmbientOcclusionBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxAmbientOcclusionBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
