#pragma once

#include "oxphotonlightroot.h"

// "Indirect Light(Camera)": a plain light root that adds indirect diffuse
// light, by final gathering or from the global photon map.
class OxIndirectLightBrick : public OxPhotonLightRoot {
    Q_OBJECT
public:
    OxIndirectLightBrick();
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
