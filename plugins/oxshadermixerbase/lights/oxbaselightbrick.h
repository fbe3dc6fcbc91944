#pragma once

#include "oxparamrecords.h"
#include "oxshaderbrick.h"

class OxPropertyParam;

// "Base Light": the plain light root; it assigns its "lightColor" to Cl and
// lets the light emit photons.
class OxBaseLightBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBaseLightBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum BaseLightSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    int type() const override;
    int lightType() const override;
    int getNumOfClassTokens() const override;
    QString getClassTokenName(int index) const override;
    int getClassTokenType(int index) const override;
    QString getClassTokenDefaultValue(int index) const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxPropertyParam* getLightColorParam() const;

protected Q_SLOTS:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { LightColor = 0, RootSettings = 1 };
    OxParamRecords m_members;
};
