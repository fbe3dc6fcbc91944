#pragma once

#include "oxdescribedbrick.h"

// "Backdrop": composites a tinted background colour behind the pixel colour
// and takes an alpha from the pixel's own opacity, for the imager root.
class OxBackgroundBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxBackgroundBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getBrickClassShaderCode() const override;
};
