#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

// "Caustic Light(Camera)": a plain light root that lights surfaces from the
// caustic photon map.
class OxCausticBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxCausticBrick();

    enum CausticSection : short { SectionMembers = 0x3000 };

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Intensity = 0, Color, Samples, SampleMode, RootSettings, Illumination };
    OxParamRecords m_members{SectionMembers};
};
