#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

// "Indirect Light(Camera)": a plain light root that adds indirect diffuse
// light, by final gathering or from the global photon map.
class OxIndirectLightBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxIndirectLightBrick();

    enum IndirectLightSection : short { SectionMembers = 0x3000 };

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Intensity = 0, Tint, Samples, SampleMode, RootSettings, Illumination };
    OxParamRecords m_members{SectionMembers};
};
