#pragma once

#include "oxselectorbrick.h"

// The "Ray Depth" brick: the renderer's ray-depth counter chosen in the list.
class OxRayDepthBrick : public OxSelectorBrick {
    Q_OBJECT
public:
    OxRayDepthBrick();

    enum RayDepthSection : short { SectionMembers = 48 };

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
