#pragma once

#include "oxdescribedbrick.h"

// The "Environment Map" brick: an environment map file looked up in a direction.
class OxEnvironmentMapBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxEnvironmentMapBrick();

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
