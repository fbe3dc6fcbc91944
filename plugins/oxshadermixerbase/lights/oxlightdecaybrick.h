#pragma once

#include "oxdescribedbrick.h"

// "Light Decay": a distance falloff from the light vector, 1 over its length
// to the "Decay Power", for the "decay" input of a light root's light scope.
class OxLightDecayBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxLightDecayBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
