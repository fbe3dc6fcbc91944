#pragma once

#include "oxdescribedbrick.h"

// "Fog-Simple", a exponential fog: the colour and opacity fade towards a background colour and full opacity with the viewing
// distance.
class OxSimpleFogBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSimpleFogBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
