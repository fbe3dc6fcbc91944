#pragma once

#include "oxshaderbrick.h"

// The "Indirect Diffuse" brick: ray-traced diffuse light from the surroundings,
// with the occlusion and the average direction of the light as extra outputs.
class OxIndirectDiffuseBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxIndirectDiffuseBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
