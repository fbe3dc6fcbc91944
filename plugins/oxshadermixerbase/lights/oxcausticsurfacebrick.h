#pragma once

#include "oxparamrecords.h"
#include "oxshaderbrick.h"

// "Caustics(Surface)": a settings brick of a surface network that sets how
// the surface scatters photons. It adds no code.
class OxCausticSurfaceBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxCausticSurfaceBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum CausticSurfaceSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Material = 0, Reflectance = 1, Samples = 3 };
    OxParamRecords m_members;
};
