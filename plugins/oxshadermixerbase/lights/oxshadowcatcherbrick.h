#pragma once

#include "oxdescribedbrick.h"

// "Shadow Catcher": in a surface network, sums the __inShadow values the
// lights report into a shadow mask (1 also where no light reaches), for
// surfaces that only catch shadows.
class OxShadowCatcherBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxShadowCatcherBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
