#pragma once

#include "oxdescribedbrick.h"

// "Smoke": a noise-driven smoke volume marched along the viewing ray by the
// oxsmoke function of its class code.
class OxSmokeBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSmokeBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
