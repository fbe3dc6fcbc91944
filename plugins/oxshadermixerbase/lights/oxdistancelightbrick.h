#pragma once

#include "oxparamrecords.h"
#include "oxshaderbrick.h"

class OxFloatProperty;

// "Distant Light": a scoped light root whose parallel light shines from
// "from" towards "to". The spot and the gel light build on it.
class OxDistanceLightBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDistanceLightBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum DistanceLightSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    int type() const override;
    int lightType() const override;
    bool isScopedBrick() const override;
    int getNumOfClassTokens() const override;
    QString getClassTokenName(int index) const override;
    int getClassTokenType(int index) const override;
    QString getClassTokenDefaultValue(int index) const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxFloatProperty* getIntensityControl() const;

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;
    int getNumScopesNeeded() const override;

private:
    enum Member : short { Shadow = 0, Intensity, Color, RootSettings, Illumination, SampleMode };
    OxParamRecords m_members;
};
