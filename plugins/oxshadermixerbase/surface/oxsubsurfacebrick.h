#pragma once

#include "oxdescribedbrick.h"
#include "oxpropertyparam.h"
#include "oxvec3param.h"

#include <QPointer>

// The "Subsurface Scattering" brick. In the shader it splits the shading by
// ray type: the renderer's subsurface pre-pass sees the "Material Diffuse"
// input (scope 0), every other ray the "Full Material" input plus
// subsurface(P) (scope 1). At render time it sets the object's subsurface
// group and coefficients. The coefficients can be typed in or taken from
// twelve measured materials; typing one in switches the type to "Custom".
class OxSubSurfaceBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    // Values of the "SSS Material Type" selector; each above Custom has a preset.
    enum MaterialType {
        Custom = 0,
        Apple,
        ChickenA,
        ChickenB,
        Cream,
        Ketchup,
        Marble,
        Potato,
        Skimmilk,
        SkinA,
        SkinB,
        Spectralon,
        Wholemilk,
        NumMaterialTypes
    };
    enum SubSurfaceSection : short { SectionMembers = 0x3000 };

    OxSubSurfaceBrick();

public Q_SLOTS:
    // Restores the tree's values, coefficients included, keeping its type.
    OxElement* setAttributes(const OxSettings* settings) override;

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;
    int getNumScopesNeeded() const override { return 2; }

private Q_SLOTS:
    void typeToCustom();
    void materialTypeChanged();

private:
    void watchMaterialType();
    void watchForEdits(OxProperty* property);
    void watchForEdits(OxVec3Param* coefficients);

    QPointer<OxPropertyParam> m_materialType;
    QPointer<OxVec3Param> m_absorption;
    QPointer<OxVec3Param> m_scattering;
    QPointer<OxPropertyParam> m_refractionIndex;
    QPointer<OxPropertyParam> m_scale;
    QPointer<OxPropertyParam> m_shadingRate;
    QPointer<OxPropertyParam> m_groupId;
    // Stored with the members but bound to nothing.
    QPointer<OxPropertyParam> m_spareParam;
    // Set while a preset or a settings tree writes the coefficients.
    bool m_applyingPreset = false;
};
