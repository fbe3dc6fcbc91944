#pragma once

#include "oxdescribedbrick.h"

// The "Reflect Vector" brick: the incident direction mirrored about the normal.
class OxReflectVectorBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxReflectVectorBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
