#pragma once

#include "oxdescribedbrick.h"

// The "Edge Blend" brick: mixes an outer colour towards the silhouette with
// an inner colour where the surface faces the eye; the attenuation shapes the
// falloff.
class OxEdgeBlendBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxEdgeBlendBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
