#pragma once

#include "oxdescribedbrick.h"

// The "Default Environment Map" brick: a colour that, when it carries an
// image map, is scaled by that map looked up as an environment.
class OxDefaultEnvironmentMapBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxDefaultEnvironmentMapBrick();

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
