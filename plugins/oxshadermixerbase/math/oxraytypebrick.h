#pragma once

#include "oxselectorbrick.h"

// The "Ray Is" brick: 1 when the ray being shaded is of the chosen type, else 0.
class OxRayTypeBrick : public OxSelectorBrick {
    Q_OBJECT
public:
    OxRayTypeBrick();

    enum RayTypeSection : short { SectionMembers = 48 };

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
