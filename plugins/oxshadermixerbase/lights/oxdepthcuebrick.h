#pragma once

#include "oxdescribedbrick.h"

// "Depth Cue", a linear depth fade: between two depths the colour fades to a background colour and the opacity to full.
class OxDepthCueBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxDepthCueBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
