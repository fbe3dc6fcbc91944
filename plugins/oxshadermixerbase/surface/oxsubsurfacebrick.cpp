/*
 * Splits a shader's result by ray type and hands the matching subsurface coefficients to the
 * renderer as attributes of the brick set. The shader text comes in three pieces that only form
 * valid code together: getShaderCodeCall opens the blocks, then scope 0 and scope 1 fill and close
 * them. Apart from that, two slots keep the material type and the coefficients in step: a new type
 * writes its preset, and an edited coefficient resets the type. m_applyingPreset is the state they
 * share, and it stops the first from setting off the second.
 */
#include "oxsubsurfacebrick.h"

#include "math/oxtypedinputs.h"
#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxintproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxsurfacerendercalls.h"
#include "oxundostacklock.h"
#include "oxvec3param.h"

#include <QScopedValueRollback>
#include <QVector3D>

#include <iterator>

namespace {

// Measured coefficients of one material: scattering and absorption (red,
// green, blue) and the refraction index.
struct SubsurfacePreset {
    // The array order is the component order of the vector parameters: index 0 is red and x, 1
    // green and y, 2 blue and z.
    float scattering[3];
    float absorption[3];
    float refractionIndex;
};

// One row for each material type after Custom, in selector order.
const SubsurfacePreset kSubsurfacePresets[] = {{{2.29f, 2.39f, 1.97f}, {0.003f, 0.0034f, 0.046f}, 1.3f},   // Apple
                                               {{0.15f, 0.21f, 0.38f}, {0.015f, 0.077f, 0.19f}, 1.3f},     // Chicken A
                                               {{0.19f, 0.25f, 0.32f}, {0.018f, 0.088f, 0.2f}, 1.3f},      // Chicken B
                                               {{7.38f, 5.47f, 3.15f}, {0.0002f, 0.0028f, 0.0163f}, 1.3f}, // Cream
                                               {{0.18f, 0.07f, 0.03f}, {0.061f, 0.97f, 1.45f}, 1.3f},      // Ketchup
                                               {{2.19f, 2.62f, 3.0f}, {0.0021f, 0.0041f, 0.0071f}, 1.5f},  // Marble
                                               {{0.68f, 0.7f, 0.55f}, {0.0024f, 0.009f, 0.12f}, 1.3f},     // Potato
                                               {{0.7f, 1.22f, 1.9f}, {0.0014f, 0.0025f, 0.0142f}, 1.3f},   // Skimmilk
                                               {{0.74f, 0.88f, 1.01f}, {0.032f, 0.17f, 0.48f}, 1.3f},      // Skin A
                                               {{1.09f, 1.59f, 1.79f}, {0.013f, 0.07f, 0.145f}, 1.3f},     // Skin B
                                               {{11.6f, 20.4f, 14.9f}, {0.0f, 0.0f, 0.0f}, 1.3f},          // Spectralon
                                               {{2.55f, 3.21f, 3.77f}, {0.0011f, 0.0024f, 0.014f}, 1.3f}}; // Wholemilk
// Custom has no row, so type n reads row n - 1: SkinA is 9 and reads row 8. The check covers the
// count only; rows in the wrong order would still compile.
static_assert(std::size(kSubsurfacePresets) == OxSubSurfaceBrick::NumMaterialTypes - 1, "one preset per material type");

// The selector's value is the index into this list, so the order must follow MaterialType. The
// macro only marks the texts for translation; the constructor translates them with tr().
const char* const kSubsurfaceTypeItems[] = {
    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Custom"),    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Apple"),
    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Chicken A"), QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Chicken B"),
    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Cream"),     QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Ketchup"),
    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Marble"),    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Potato"),
    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Skimmilk"),  QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Skin A"),
    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Skin B"),    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Spectralon"),
    QT_TRANSLATE_NOOP("OxSubSurfaceBrick", "Wholemilk")};
// Catches a type added without a label, but not labels in the wrong order.
static_assert(std::size(kSubsurfaceTypeItems) == OxSubSurfaceBrick::NumMaterialTypes, "one item per material type");

// The array parameter is really a pointer, so the caller must pass at least three floats.
QVector3D presetVector(const float rgb[3])
{
    return QVector3D(rgb[0], rgb[1], rgb[2]);
}

// The render settings read these; the shader code does not vary over them.
template <class P> P* subsurfaceSetting(P* param)
{
    // Hands back the same pointer with its own type, so a call can wrap the creation of a
    // parameter and be assigned straight to its member. The parameter must not be null.
    param->setVarying(false);
    param->setIsShaderVariable(false);
    return param;
}

// Translates the labels here, in the brick's context, so callers pass texts that are only marked.
// Unlike the two helpers below, it needs an existing parameter with all three components.
void labelSubsurfaceComponents(OxVec3Param* param, const char* const labels[3])
{
    for (int axis = 0; axis < 3; ++axis)
        param->getComponentProperty(axis)->setLabel(OxSubSurfaceBrick::tr(labels[axis]));
}

// Each write can signal a change that reaches typeToCustom, so the caller must hold
// m_applyingPreset while this runs. A null parameter or a missing component is skipped.
void setSubsurfaceComponents(OxVec3Param* param, const float values[3])
{
    for (int axis = 0; axis < 3; ++axis)
        if (OxFloatProperty* component = param ? param->getComponentProperty(axis) : nullptr)
            component->setValue(values[axis]);
}

// The vector starts at zero, so a null parameter or a missing component reads as 0.
QVector3D subsurfaceComponents(const OxVec3Param* param)
{
    QVector3D values;
    for (int axis = 0; axis < 3; ++axis)
        if (const OxFloatProperty* component = param ? param->getComponentProperty(axis) : nullptr)
            values[axis] = component->getValue();
    return values;
}

// Gives null for a null parameter, for one without a property and for a property of another kind,
// so callers need a single check. The material type is read and written through this too, as a
// plain integer.
OxIntProperty* subsurfaceIntProperty(const OxPropertyParam* param)
{
    return param ? qobject_cast<OxIntProperty*>(param->getParamProperty()) : nullptr;
}

} // namespace

// The parameters are created and labelled first and watched last, so that setting them up does not
// run the slots.
OxSubSurfaceBrick::OxSubSurfaceBrick() : OxDescribedBrick({"Subsurface Scattering", "Lighting/", 0, 0, true})
{
    OxUndoStackLock lock;
    // The callback picks the watcher by the pointer's index in this list: 0 is the type, 1 the
    // absorption, 2 the scattering and 3 the refraction index. Reordering the list means changing
    // these numbers as well. The pointers from 4 on are not watched, because no preset holds them:
    // a new scale or shading rate keeps the type.
    addMemberPointers(
        SectionMembers,
        {m_materialType, m_absorption, m_scattering, m_refractionIndex, m_scale, m_shadingRate, m_groupId, m_spareParam},
        [this](short index, OxBase*) {
            if (index == 0)
                watchMaterialType();
            else if (index == 1)
                watchForEdits(m_absorption);
            else if (index == 2)
                watchForEdits(m_scattering);
            else if (index == 3 && m_refractionIndex)
                watchForEdits(m_refractionIndex->getParamProperty());
        });
    const QString noPath = QStringLiteral("");
    const QColor pale(255, 225, 255, 255);
    // The scopes must match the branches in getScopedShaderCodeCall: "matdif" is used in scope 0
    // only, and the full material, the point and the output in scope 1.
    addColorParameter(noPath, QStringLiteral("matdif"), tr("Material Diffuse"), QStringLiteral("matdif"), pale)->setScope(0);
    addColorParameter(noPath, QStringLiteral("fullmaterial"), tr("Full Material"), QStringLiteral("fullmaterial"), pale)
        ->setScope(1);
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("inp"), tr("P"), QStringLiteral("P"))->setScope(1);
    addOutParameter(OxBrickParam::Color, QStringLiteral("outcolor"), tr("Subsurface Color"), false)->setScope(1);

    QStringList items;
    for (const char* item : kSubsurfaceTypeItems)
        items << tr(item);
    m_materialType = subsurfaceSetting(addEnumPropertyParameter(noPath, QStringLiteral("sssmaterial"), tr("SSS Material Type"),
                                                                QStringLiteral("sssmaterial"), items, SkinA, SkinA));
    // The coefficients start as the "Skin A" row, so that the type shown is the one rendered.
    const SubsurfacePreset& start = kSubsurfacePresets[SkinA - 1];
    m_scattering =
        subsurfaceSetting(addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("cScatter"), tr("Color Scattering"),
                                           presetVector(start.scattering), presetVector(start.scattering)));
    m_absorption =
        subsurfaceSetting(addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("cAbsorb"), tr("Color Absorption"),
                                           presetVector(start.absorption), presetVector(start.absorption)));
    m_refractionIndex = subsurfaceSetting(addFloatParameter(noPath, QStringLiteral("ior"), tr("Index of Refraction"),
                                                            QStringLiteral("ior"), start.refractionIndex, start.refractionIndex));
    m_scale = subsurfaceSetting(
        addFloatParameter(noPath, QStringLiteral("scale"), tr("Shading Scale"), QStringLiteral("Scale"), 0.1f, 0.1f));
    m_shadingRate = subsurfaceSetting(addFloatParameter(noPath, QStringLiteral("shdaingrate"), tr("Shading Rate"),
                                                        QStringLiteral("shadingrate"), 1.0f, 1.0f, 0.001f, 128.0f, true));
    m_groupId = subsurfaceSetting(
        addIntParameter(noPath, QStringLiteral("groupid"), tr("Group ID"), QStringLiteral("groupid"), 1, 1, -1000, 1000, false));

    const char* const scatterLabels[] = {QT_TR_NOOP("Scatter Red"), QT_TR_NOOP("Scatter Green"), QT_TR_NOOP("Scatter Blue")};
    const char* const absorbLabels[] = {QT_TR_NOOP("Absorb Red"), QT_TR_NOOP("Absorb Green"), QT_TR_NOOP("Absorb Blue")};
    labelSubsurfaceComponents(m_scattering, scatterLabels);
    labelSubsurfaceComponents(m_absorption, absorbLabels);

    // The same watchers that the member callback uses; calling them again for a property already
    // connected adds nothing.
    watchMaterialType();
    watchForEdits(m_scattering);
    watchForEdits(m_absorption);
    watchForEdits(m_refractionIndex->getParamProperty());
}

void OxSubSurfaceBrick::watchMaterialType()
{
    // The unique connection lets this run repeatedly for one property. Without it, each extra call
    // would make the slot run once more per change.
    if (OxProperty* property = m_materialType ? m_materialType->getParamProperty() : nullptr)
        connect(property, &OxProperty::currentValueChanged, this, &OxSubSurfaceBrick::materialTypeChanged, Qt::UniqueConnection);
}

// Serves the refraction index directly and the two vectors one component at a time; a null
// property is ignored.
void OxSubSurfaceBrick::watchForEdits(OxProperty* property)
{
    if (property)
        connect(property, &OxProperty::currentValueChanged, this, &OxSubSurfaceBrick::typeToCustom, Qt::UniqueConnection);
}

void OxSubSurfaceBrick::watchForEdits(OxVec3Param* coefficients)
{
    // The null test sits in the loop condition, so a missing vector ends the loop before its first
    // step.
    for (int axis = 0; coefficients && axis < 3; ++axis)
        watchForEdits(coefficients->getParamProperty(axis));
}

OxElement* OxSubSurfaceBrick::setAttributes(const OxSettings* settings)
{
    // The base class writes the coefficients one by one, and without the flag the first changed
    // one would switch the type to Custom. The rollback restores the earlier value instead of
    // plain false, so when a type change runs materialTypeChanged in here, the flag is still set
    // after that slot returns.
    const QScopedValueRollback<bool> applying(m_applyingPreset, true);
    OxShaderBrick::setAttributes(settings);
    return this;
}

// Objects whose surfaces name the same group scatter light into each other.
void OxSubSurfaceBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    // The settings go out as attributes of the set, not as direct renderer calls.
    Q_UNUSED(renderer)
    if (!set)
        return;
    const OxIntProperty* groupId = subsurfaceIntProperty(m_groupId);
    // The default id 1 gives "sssGroup_1"; without an integer property the group is "sssGroup_0".
    set->setStringAttrib(QStringLiteral("visibility"), QStringLiteral("string subsurface"),
                         QStringLiteral("sssGroup_%1").arg(groupId ? groupId->getValue() : 0));
    const QVector3D scattering = subsurfaceComponents(m_scattering);
    set->setColorAttrib(QStringLiteral("subsurface"), QStringLiteral("color scattering"), scattering.x(), scattering.y(),
                        scattering.z());
    const QVector3D absorption = subsurfaceComponents(m_absorption);
    set->setColorAttrib(QStringLiteral("subsurface"), QStringLiteral("color absorption"), absorption.x(), absorption.y(),
                        absorption.z());
    using OxSurfaceRenderCalls::floatValue;
    // A parameter without a numeric property is sent as 0.
    set->setFloatAttrib(QStringLiteral("subsurface"), QStringLiteral("float refractionindex"), floatValue(m_refractionIndex));
    set->setFloatAttrib(QStringLiteral("subsurface"), QStringLiteral("float scale"), floatValue(m_scale));
    set->setFloatAttrib(QStringLiteral("subsurface"), QStringLiteral("float shadingrate"), floatValue(m_shadingRate));
}

OxShaderString* OxSubSurfaceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // No variable is needed yet; the inputs are read in the two scopes.
    Q_UNUSED(varCallNames)
    Q_UNUSED(varArgNames)
    OxScript script;
    // The outer block keeps "raytype" and "result" local, so that further bricks of this kind in
    // one shader do not clash over the names. Both this brace and the one of the "if" stay open
    // here.
    script.addLine(QStringLiteral("{"), 0);
    // The starting value differs from "subsurface", so if rayinfo leaves it alone, the code takes
    // the full material branch.
    script.addLine(QStringLiteral("uniform string raytype = \"unknown\";"), 0);
    script.addLine(QStringLiteral("color result = 0;"), 0);
    script.addLine(QStringLiteral("rayinfo( \"type\", raytype );"), 0);
    script.addLine(QStringLiteral("if (raytype == \"subsurface\") {"), 0);
    return new OxShaderString(script.getCode());
}

// Scope 0 is the subsurface pre-pass's branch, scope 1 every other ray's.
OxShaderString* OxSubSurfaceBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                           int scope) const
{
    const auto var = [&](const char* argName) { return getVarName(QLatin1String(argName), varCallNames, varArgNames); };
    OxScript script;
    if (scope == 0) {
        // Runs inside the "if" that getShaderCodeCall left open.
        script.addLine(QStringLiteral("result=%1;").arg(var("matdif")), 0);
        // Ends the pre-pass branch and opens the other one, which scope 1 must close.
        script.addLine(QStringLiteral("} else {"), 0);
    } else if (scope == 1) {
        // One pass, so that an expression holding a marker is never filled again.
        script.addLine(QStringLiteral("result=%2 + subsurface(%3);").arg(var("fullmaterial"), var("inp")), 0);
        // Closes the "else" first, so that the assignment below serves both branches.
        script.addLine(QStringLiteral("}"), 0);
        // Must come before the last brace, where "result" goes out of scope.
        script.addLine(QStringLiteral("%1 = result;").arg(var("outcolor")), 0);
        script.addLine(QStringLiteral("}"), 0);
    } else {
        // A scope other than the two declared adds no code, and the caller still gets an object
        // rather than null.
        return new OxShaderString();
    }
    return new OxShaderString(script.getCode());
}

// Copies the chosen preset into the coefficients. Marble is 6 and reads row 5: scattering 2.19,
// 2.62, 3.0 and refraction index 1.5.
void OxSubSurfaceBrick::materialTypeChanged()
{
    const OxIntProperty* type = subsurfaceIntProperty(m_materialType);
    const int value = type ? type->getValue() : Custom;
    // Custom keeps the current coefficients, which also ends the round trip when typeToCustom sets
    // it. The upper test keeps the row index within 0..11.
    if (value <= Custom || value >= NumMaterialTypes)
        return;
    const SubsurfacePreset& preset = kSubsurfacePresets[value - 1];
    // Must be set before the first write, or typeToCustom would turn the type just chosen back
    // into Custom.
    const QScopedValueRollback<bool> applying(m_applyingPreset, true);
    setSubsurfaceComponents(m_scattering, preset.scattering);
    setSubsurfaceComponents(m_absorption, preset.absorption);
    if (auto* refractionIndex =
            m_refractionIndex ? qobject_cast<OxFloatProperty*>(m_refractionIndex->getParamProperty()) : nullptr)
        refractionIndex->setValue(preset.refractionIndex);
}

// Values that a preset or a settings tree writes keep the type.
void OxSubSurfaceBrick::typeToCustom()
{
    // Only edits from elsewhere pass: changing "Scatter Red" from 0.74 to 0.9 under Skin A
    // switches the type to Custom.
    if (m_applyingPreset)
        return;
    // This signals a type change in turn, but materialTypeChanged returns at once for Custom, so
    // the edited value stays.
    if (OxIntProperty* type = subsurfaceIntProperty(m_materialType))
        type->setValue(Custom);
}
