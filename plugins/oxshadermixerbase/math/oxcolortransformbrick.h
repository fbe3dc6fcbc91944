#pragma once

#include "oxselectorbrick.h"

// The "Color Transform" brick: a colour from three components in the chosen
// colour space, converted into RGB.
class OxColorTransformBrick : public OxSelectorBrick {
    Q_OBJECT
public:
    OxColorTransformBrick();

    enum ColorTransformSection : short { SectionMembers = 768 };

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
