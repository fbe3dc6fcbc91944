#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

// "Area Light": the root of an area-light shader, which illuminates from
// each point of its surface over a cone about the normal and takes a number
// of samples; it sits out the shadow pass.
class OxAreaLightBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxAreaLightBrick();

    enum AreaLightSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    bool isActiveInShadowPass() const override;

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short {
        Position = 0,
        Normal,
        ConeAngle,
        Shadow,
        Intensity,
        Color,
        Samples,
        SampleMode,
        RootSettings,
        Illumination,
        Decay
    };
    OxParamRecords m_members{SectionMembers};
};
