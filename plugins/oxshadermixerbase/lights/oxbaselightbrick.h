#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

class OxPropertyParam;

// "Base Light": the plain light root; it assigns its "lightColor" to Cl and
// lets the light emit photons.
class OxBaseLightBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxBaseLightBrick();

    enum BaseLightSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    OxPropertyParam* getLightColorParam() const;

protected Q_SLOTS:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { LightColor = 0, RootSettings = 1 };
    OxParamRecords m_members{SectionMembers};
};
