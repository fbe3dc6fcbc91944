#pragma once

#include "oxdescribedbrick.h"

// The "Reflect And Refract" brick: splits the light at the point by the
// Fresnel equations and traces one ray bundle along the refracted and one
// along the reflected direction, giving what each sees and passes.
class OxRefractReflectBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxRefractReflectBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
