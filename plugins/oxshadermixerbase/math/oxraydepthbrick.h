#pragma once

#include "oxselectorbrick.h"

// The "Ray Depth" brick: the renderer's ray-depth counter chosen in the list.
class OxRayDepthBrick : public OxSelectorBrick {
    Q_OBJECT
public:
    OxRayDepthBrick();

    enum RayDepthSection : short { SectionMembers = 48 };

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
