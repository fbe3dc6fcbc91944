#pragma once

#include "oxparamrecords.h"
#include "oxshaderbrick.h"

// "Caustic Light(Camera)": a plain light root that lights surfaces from the
// caustic photon map.
class OxCausticBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxCausticBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum CausticSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Intensity = 0, Color, Samples, SampleMode, RootSettings, Illumination };
    OxParamRecords m_members;
};
