#pragma once

#include "oxdistancelightbrick.h"

// "Gel Light": the distant light shining through a square gel across its
// field of view. The gel coordinates LightS and LightT run from 0 to 1 over
// the square, so an image linked to "color" is projected through it; the
// colour fades to black at the square's edges.
class OxGelLightBrick : public OxDistanceLightBrick {
    Q_OBJECT
public:
    OxGelLightBrick();

    enum GelLightSection : short { SectionGelMembers = 50 };

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;

private:
    enum Member : short { Decay = 0, FieldOfView };
    OxParamRecords m_gelMembers{SectionGelMembers};
};
