#pragma once

#include "oxshaderbrick.h"

// The "Ambient Occlusion" brick: the light that gets through from the shading
// point to a point at a given distance along a direction, traced by the
// renderer's transmission(), as a colour.
class OxAmbientOcclusionBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxAmbientOcclusionBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
