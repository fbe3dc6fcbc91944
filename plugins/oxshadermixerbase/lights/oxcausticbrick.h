#pragma once

#include "oxphotonlightroot.h"

// "Caustic Light(Camera)": a plain light root that lights surfaces from the
// caustic photon map.
class OxCausticBrick : public OxPhotonLightRoot {
    Q_OBJECT
public:
    OxCausticBrick();
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
