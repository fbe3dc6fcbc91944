#pragma once

#include "oxdescribedbrick.h"

// The "Occlusion" brick: the share of the surroundings hidden from the
// shading point within a cone around a normal, and the mean direction that is
// not hidden, both traced by the renderer's occlusion().
class OxOcclusionBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxOcclusionBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
