#pragma once

#include "oxparamrecords.h"
#include "oxshaderbrick.h"

// "Indirect Light(Camera)": a plain light root that adds indirect diffuse
// light, by final gathering or from the global photon map.
class OxIndirectLightBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxIndirectLightBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum IndirectLightSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Intensity = 0, Tint, Samples, SampleMode, RootSettings, Illumination };
    OxParamRecords m_members;
};
