#pragma once

#include "oxdescribedbrick.h"
#include "oxenumproperty.h"
#include "oxpropertyparam.h"

#include <QList>
#include <QPointer>
#include <array>

// The "Oxa Material" brick: the application's standard surface material as
// one brick, with six lighting models. A model's own parameters exist only
// while the "Lighting Model" selector chooses it.
class OxDefaultMaterialBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    enum LightingModel { Plastic = 0, Metallic = 1, Skin = 2, GlossyPlastic = 3, Matte = 4, GlossyMetallic = 5 };
    // The conditional parameters, in member order.
    enum Conditional { SheenColor, ScatterColor, Thickness, SkinIor, SpecularSharpness, URoughness, VRoughness, NumConditional };

    OxDefaultMaterialBrick();

    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum DefaultMaterialSection : short { SectionMembers = 48 };

    OxPropertyParam* getConditionalParam(Conditional which) const { return m_conditional[which]; }

public Q_SLOTS:
    OxEnumProperty* getLightingModelControl() const { return m_lightingModel; }

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private Q_SLOTS:
    void valueChanged();
    void clearAllConditionalProperties(QList<OxBrickParam*>& toDelete);

private:
    void watchLightingModel();
    bool has(std::initializer_list<Conditional> members) const;

    std::array<QPointer<OxPropertyParam>, NumConditional> m_conditional;
    QPointer<OxEnumProperty> m_lightingModel;
};
