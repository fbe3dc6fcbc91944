#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

class OxFloatProperty;

// "Distant Light": a scoped light root whose parallel light shines from
// "from" towards "to". The spot and the gel light build on it.
class OxDistanceLightBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxDistanceLightBrick();

    enum DistanceLightSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    OxFloatProperty* getIntensityControl() const;

protected:
    // The light of `description`'s name, category and types, with the distant light's tokens and scopes.
    explicit OxDistanceLightBrick(const OxBrickDescription& description);

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;

private:
    enum Member : short { Shadow = 0, Intensity, Color, RootSettings, Illumination, SampleMode };
    OxParamRecords m_members{SectionMembers};
};
