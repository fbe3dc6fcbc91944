#pragma once

#include "oxshaderbrick.h"

// The "Edge Blend" brick: mixes an outer colour towards the silhouette with
// an inner colour where the surface faces the eye; the attenuation shapes the
// falloff.
class OxEdgeBlendBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxEdgeBlendBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
