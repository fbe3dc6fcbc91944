#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

// "Point Light": a scoped light root that illuminates from its "from" point;
// its light falls off with "decay", the inverse square of the distance by default.
class OxPointLightBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxPointLightBrick();

    enum PointLightSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Shadow = 0, Intensity, Color, RootSettings, Illumination, SampleMode, Decay };
    OxParamRecords m_members{SectionMembers};
};
