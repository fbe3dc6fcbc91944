#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

// "Caustics(Surface)": a settings brick of a surface network that sets how
// the surface scatters photons. It adds no code.
class OxCausticSurfaceBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxCausticSurfaceBrick();

    enum CausticSurfaceSection : short { SectionMembers = 0x3000 };

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Material = 0, Reflectance = 1, Samples = 3 };
    OxParamRecords m_members{SectionMembers};
};
