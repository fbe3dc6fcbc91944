#pragma once

#include "oxparamrecords.h"
#include "oxshaderbrick.h"

// "Point Light": a scoped light root that illuminates from its "from" point;
// its light falls off with "decay", the inverse square of the distance by default.
class OxPointLightBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxPointLightBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum PointLightSection : short { SectionMembers = 0x3000 };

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

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;
    int getNumScopesNeeded() const override;

private:
    enum Member : short { Shadow = 0, Intensity, Color, RootSettings, Illumination, SampleMode, Decay };
    OxParamRecords m_members;
};
