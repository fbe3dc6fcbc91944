#pragma once

#include "oxdistancelightbrick.h"

// "Spot Light": the distant light narrowed to a cone about the axis from
// "from" to "to", its edge softened between the inner and the spread angle,
// its light falling off with "decay".
class OxSpotLightBrick : public OxDistanceLightBrick {
    Q_OBJECT
public:
    OxSpotLightBrick();

    enum SpotLightSection : short { SectionSpotMembers = 49 };

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;

private:
    enum Member : short { Decay = 0, ConeOutside, ConeInside, BeamDistribution };
    OxParamRecords m_spotMembers{SectionSpotMembers};
};
