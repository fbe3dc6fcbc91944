#pragma once

#include "oxdescribedbrick.h"

// The "Face Forward" brick: N turned to face against the incident direction I, judged by Ng.
class OxFaceForwardBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxFaceForwardBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
