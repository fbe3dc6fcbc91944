/*
 * Generates a complete surface shading block for one of six lighting models and keeps the
 * parameters that belong to the chosen model in step with it. A change of the selector runs
 * valueChanged, which swaps the conditional parameters and reports the shader files as outdated.
 * Code generation then reads the selector for the model's formula and the conditional slots for
 * the locals it declares. Loading fills the same selector and slots through setPointer, using the
 * indexes that save writes. For rendering, the brick also passes its opacity and shadow behaviour
 * to the renderer.
 */
#include "oxdefaultmaterialbrick.h"

#include "oxassertcast.h"
#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxrenderer.h"
#include "oxscript.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxsurfacerendercalls.h"
#include "oxundostacklock.h"

namespace {

// Section 48 stores the conditional members in this order after the selector.
const OxDefaultMaterialBrick::Conditional kStoredOrder[] = {
    OxDefaultMaterialBrick::SheenColor, OxDefaultMaterialBrick::ScatterColor,
    OxDefaultMaterialBrick::Thickness,  OxDefaultMaterialBrick::SpecularSharpness,
    OxDefaultMaterialBrick::URoughness, OxDefaultMaterialBrick::VRoughness,
    OxDefaultMaterialBrick::SkinIor};

// Each model's lines after the ambient and diffuse terms.
QStringList modelLines(int model)
{
    // The lines use locals that getShaderCodeCall has to write first, such as Nfin, Vin and, for
    // some models, the conditional ones.
    switch (model) {
    case OxDefaultMaterialBrick::Plastic:
        // specularstd takes a roughness, hence 1 - GlossVal: a GlossVal of 0.95 gives a tight
        // highlight of roughness 0.05. SpecClr tints highlight and reflection, while refraction is
        // added untinted.
        return {QStringLiteral("ColorResult += SpecClr * ( (SpecVal * specularstd( Nfin, Vin, 1 - GlossVal )) + "
                               "ReflectionColor) + RefractionColor;")};
    case OxDefaultMaterialBrick::Metallic:
        // Unlike Plastic, the whole sum is tinted by DiffuseColor. With SpecClr 1, SpecVal 0.5, a
        // highlight of 0.4, reflection 0.1 and no refraction the sum is 0.3, and a diffuse channel
        // of 0.8 makes it 0.24.
        return {QStringLiteral("ColorResult += (SpecClr * ( (SpecVal * specularstd( Nfin, Vin, 1 - GlossVal )) + "
                               "ReflectionColor) + RefractionColor)*DiffuseColor;")};
    case OxDefaultMaterialBrick::Skin:
        // The index of refraction goes in inverted, so the default of 1.4 becomes about 0.714. The
        // subsurface colour is weighted by Opacity below, but the specular part is not.
        return {QStringLiteral("color SubSurfClr = ox_default_subsurfaceSkin ( Vin, Nfin, DiffClr, SheenColor, "
                               "ScatterColor, 1.0/etaR, Thickness );"),
                QStringLiteral("color Specular = specularstd( Nfin, Vin, 1 - GlossVal );"),
                QStringLiteral("ColorResult += (SubSurfClr*Opacity);"),
                QStringLiteral("ColorResult += SpecClr * ( (SpecVal * Specular) + ReflectionColor) + RefractionColor;")};
    case OxDefaultMaterialBrick::GlossyPlastic:
        return {QStringLiteral("color Specular = ox_default_LocIllumGlossy( Nfin, Vin, 1 - GlossVal, SpecularSharpness );"),
                QStringLiteral("ColorResult += SpecClr * ( (SpecVal * Specular) + ReflectionColor) + RefractionColor;")};
    case OxDefaultMaterialBrick::GlossyMetallic:
        return {QStringLiteral("color Specular = ox_default_LocIllumWardAnisotropic( Nfin, Vin, normalize( dPdu ), "
                               "uRoughness, vRoughness );"),
                QStringLiteral("ColorResult += (SpecClr * ( (SpecVal * Specular) + ReflectionColor) + "
                               "RefractionColor)*DiffuseColor;")};
    // Matte ends here and adds nothing, so its result is the ambient and diffuse terms alone.
    default:
        return {};
    }
}

} // namespace

// Makes the parameters that the six models share. The conditional slots stay empty until
// valueChanged or a load fills them.
OxDefaultMaterialBrick::OxDefaultMaterialBrick() : OxDescribedBrick({"Oxa Material", "Materials/"})
{
    OxUndoStackLock lock;
    setClassFragment("oxdefautlmaterial");
    m_lightingModel = new OxEnumProperty(QStringLiteral("Lighting Model"));
    m_lightingModel->setLabel(tr("Lighting Model"));
    // The selector's value is compared with LightingModel, so the items must keep the order of
    // that enum: Matte is fifth because its value is 4.
    for (const char* item : {QT_TR_NOOP("Plastic"), QT_TR_NOOP("Metallic"), QT_TR_NOOP("Skin"), QT_TR_NOOP("Glossy (Plastic)"),
                             QT_TR_NOOP("Matte"), QT_TR_NOOP("Glossy (Metallic)")})
        m_lightingModel->addItem(tr(item));
    // Connected after the items are added, so filling the list can't set off valueChanged.
    watchLightingModel();
    addProperty(m_lightingModel);

    const QString noPath = QStringLiteral("");
    const QColor white(255, 255, 255, 255);
    const QColor black(0, 0, 0, 255);
    addColorParameter(noPath, QStringLiteral("DiffuseColor"), tr("Diffuse Color"), QStringLiteral("Diffuse Color"), white);
    addFloatParameter(noPath, QStringLiteral("DiffuseStrength"), tr("Diffuse Strength"), QStringLiteral("Diffuse Strength"), 1.0f,
                      1.0f, 0.0f, 1.0f, true);
    addFloatParameter(noPath, QStringLiteral("Glossiness"), tr("Glossiness"), QStringLiteral("Glossiness"), 0.95f, 0.95f, 0.0f,
                      1.0f, true);
    addColorParameter(noPath, QStringLiteral("SpecularColor"), tr("Specular Color"), QStringLiteral("Specular Color"), white);
    addFloatParameter(noPath, QStringLiteral("SpecularStrength"), tr("Specular Strength"), QStringLiteral("Specular Strength"),
                      1.0f, 1.0f, 0.0f, 1.0f, true);
    // Not varying: this is a switch for the whole surface rather than a value for a shading point.
    addBoolParameter(noPath, QStringLiteral("SpecularThroughOpacity"), tr("Specular Through Opacity"),
                     QStringLiteral("Multiply Specular Through Opacity"), true, true)
        ->setVarying(false);
    addColorParameter(noPath, QStringLiteral("AmbientColor"), tr("Ambient Color"), QStringLiteral("Ambient Color"), black);
    addFloatParameter(noPath, QStringLiteral("AmbientStrength"), tr("Ambient Strength"), QStringLiteral("Ambient Strength"), 1.0f,
                      1.0f, 0.0f, 1.0f, true);
    addColorParameter(noPath, QStringLiteral("OpacityColor"), tr("Opacity Color"), QStringLiteral("Opacity Strength"), white);
    addColorParameter(noPath, QStringLiteral("ReflectionColor"), tr("Reflection Color"), QStringLiteral("Reflection Color"),
                      black);
    addColorParameter(noPath, QStringLiteral("RefractionColor"), tr("Refraction Color"), QStringLiteral("Refraction Color"),
                      black);
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("PIn"), tr("Point"), QStringLiteral("P"));
    addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("In"), tr("In"), QStringLiteral("In"));
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("Nn"), tr("Nn"), QStringLiteral("Nn"));
    addOutParameter(OxBrickParam::Color, QStringLiteral("ColorOut"), tr("Color"), false);
    addOutParameter(OxBrickParam::Color, QStringLiteral("OpacityOut"), tr("Opacity"), false);
}

// The parameters read from the file, conditional ones included, replace these.
void OxDefaultMaterialBrick::startLoad(OxInFile* file)
{
    // Goes from the last index to the first, so that a deletion doesn't shift the parameters still
    // to be visited.
    for (int i = getNumParameters() - 1; i >= 0; --i)
        deleteParam(i);
    OxShaderBrick::startLoad(file);
}

bool OxDefaultMaterialBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    // The loop body is empty because readPointer does the work; a non-zero result ends the
    // section. The objects reach the brick through setPointer with this section id and their
    // index.
    while (file->readPointer() == 0) {
    }
    return true;
}

void OxDefaultMaterialBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMembers) {
        OxShaderBrick::setPointer(file, id, index, object);
        return;
    }
    // Index 0 is the selector and 1 to 7 are conditional parameters in stored order, which differs
    // from the enum order. Index 4, for instance, is kStoredOrder[3], SpecularSharpness, and index
    // 7 is SkinIor, although its enum value is 3. Other indexes are ignored.
    if (index == 0) {
        // The selector being replaced is cut off first, or a later change to it would still
        // rebuild this brick's parameters.
        if (m_lightingModel)
            disconnect(m_lightingModel, nullptr, this, nullptr);
        m_lightingModel = OxAssertCast<OxEnumProperty>(object);
        // The new selector is watched, but valueChanged isn't called: the conditional parameters
        // come from the file too, and a rebuild would replace them with defaults.
        watchLightingModel();
    } else if (index >= 1 && index <= NumConditional) {
        m_conditional[kStoredOrder[index - 1]] = OxAssertCast<OxPropertyParam>(object);
    }
}

void OxDefaultMaterialBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    // Empty slots are written as well, so each index keeps its meaning whichever model is chosen.
    // Reordering kStoredOrder would make existing files load parameters into the wrong slots.
    file->startSection(SectionMembers);
    file->writePointer(m_lightingModel, 0);
    for (short i = 0; i < NumConditional; ++i)
        file->writePointer(m_conditional[kStoredOrder[i]], short(i + 1));
    file->endSection();
}

void OxDefaultMaterialBrick::watchLightingModel()
{
    // The unique connection makes a repeated call for the same selector harmless: valueChanged
    // still runs once per change.
    if (m_lightingModel)
        connect(m_lightingModel, &OxProperty::currentValueChanged, this, &OxDefaultMaterialBrick::valueChanged,
                Qt::UniqueConnection);
}

void OxDefaultMaterialBrick::clearAllConditionalProperties(QList<OxBrickParam*>& toDelete)
{
    // Empties the slots without deleting anything, so the caller can refill them first. The list
    // also receives nulls, one for each slot the old model didn't use, and the caller has to skip
    // them.
    for (QPointer<OxPropertyParam>& member : m_conditional) {
        toDelete.append(member.data());
        member = nullptr;
    }
}

// The new model's parameters are made before the old ones are deleted; links
// to a deleted parameter go with it.
void OxDefaultMaterialBrick::valueChanged()
{
    OxUndoStackLock lock;
    QList<OxBrickParam*> toDelete;
    clearAllConditionalProperties(toDelete);
    const QString noPath = QStringLiteral("");
    const auto addFloat = [&](const char* name, const QString& label, const char* property, float value) {
        return addFloatParameter(noPath, QLatin1String(name), label, QLatin1String(property), value, value);
    };
    // A missing selector counts as Plastic, here and in getShaderCodeCall. Plastic, Metallic and
    // Matte have no parameters of their own and take the default branch.
    switch (m_lightingModel ? m_lightingModel->getValue() : Plastic) {
    case Skin:
        m_conditional[SheenColor] = addColorParameter(noPath, QStringLiteral("SheenColor"), tr("Sheen Color"),
                                                      QStringLiteral("Sheen Color"), QColor(102, 102, 102, 255));
        m_conditional[ScatterColor] = addColorParameter(noPath, QStringLiteral("ScatterColor"), tr("Scatter Color"),
                                                        QStringLiteral("Scatter Color"), QColor(204, 36, 15, 255));
        m_conditional[Thickness] = addFloat("Thickness", tr("Skin Thickness"), "Thickness", 0.25f);
        m_conditional[SkinIor] = addFloat("skinIor", tr("Skin IOR"), "skinIor", 1.4f);
        // The index of refraction is one value for the surface, unlike the skin colours and
        // thickness, which keep their varying setting.
        m_conditional[SkinIor]->setVarying(false);
        break;
    case GlossyPlastic:
        m_conditional[SpecularSharpness] = addFloat("SpecularSharpness", tr("Specular Sharpness"), "SpecularSharpness", 0.4f);
        break;
    case GlossyMetallic:
        m_conditional[URoughness] = addFloat("uRoughness", tr("U Roughness"), "uRoughNess", 0.15f);
        m_conditional[VRoughness] = addFloat("vRoughness", tr("V Roughness"), "vRoughNess", 0.5f);
        break;
    default:
        break;
    }
    for (OxBrickParam* param : qAsConst(toDelete))
        if (param)
            deleteParam(param);
    // Sent last, when the parameter set is complete, because a different model means different
    // shader code.
    emit invalidateFiles();
}

bool OxDefaultMaterialBrick::has(std::initializer_list<Conditional> members) const
{
    // A slot is a QPointer, so it also reads as empty once its parameter has been destroyed
    // elsewhere.
    for (Conditional member : members)
        if (!m_conditional[member])
            return false;
    return true;
}

// Only an opacity that feeds surface roots alone sets the object's opacity and ray visibility.
void OxDefaultMaterialBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    Q_UNUSED(set)
    const OxBrickParam* opacityOut = findParameterByArg(QStringLiteral("OpacityOut"));
    const OxBrickParam* opacityColor = findParameterByArg(QStringLiteral("OpacityColor"));
    // An unconnected opacity output has no part in the network's result, so the renderer's state
    // is left alone.
    if (!renderer || !opacityOut || opacityOut->getNumConnections() == 0)
        return;
    // One link to a brick of another type is enough to give up, even beside links to surface
    // roots. Links without a parameter or an owner brick are passed over.
    for (int i = 0; i < opacityOut->getNumConnections(); ++i) {
        const OxBrickParam* far = opacityOut->getConnectedParam(i);
        if (far && far->getOwnerBrick() && far->getOwnerBrick()->type() != OxBrickSet::Surface)
            return;
    }
    using namespace OxSurfaceRenderCalls;
    float opacity[3];
    colorComponents(opacityColor, opacity);
    // Set before the node is looked up, so the opacity reaches the renderer even when there is no
    // current node.
    renderer->DiOpacity(opacity);
    // Without a node being rendered there is no shadow casting to follow.
    const OxNode* node = renderer->getCurrentNode();
    if (!node)
        return;
    // An object that casts no shadow is hidden from transmission rays, and its opacity no longer
    // matters for shadows.
    if (!node->castsShadow()) {
        setInteger(renderer, "visibility", "integer transmission", 0);
        return;
    }
    const OxBrickParam* refraction = findParameterByArg(QStringLiteral("RefractionColor"));
    // A connected opacity or refraction colour can change over the surface, which one constant
    // opacity can't express, so that case is passed on as shaded.
    const bool shaded =
        (opacityColor && opacityColor->getNumConnections() > 0) || (refraction && refraction->getNumConnections() > 0);
    setShadowCasting(renderer, shaded, opacity);
}

OxShaderString* OxDefaultMaterialBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    OxScript script;
    const auto line = [&](const char* text, const char* param) {
        script.addLine(QString::fromLatin1(text).arg(getVarName(QLatin1String(param), varCallNames, varArgNames)), 0);
    };
    // The braces give the locals a scope of their own, so two of these bricks in one shader can
    // both declare names such as Opacity.
    script.addLine(QStringLiteral("{"), 0);
    line("color DiffuseColor = %1;", "DiffuseColor");
    line("float DiffuseStrength = %1;", "DiffuseStrength");
    line("color Opacity = %1;", "OpacityColor");
    line("float GlossinessStrength = %1;", "Glossiness");
    line("color SpecularColor = %1;", "SpecularColor");
    line("float SpecularStrength = %1;", "SpecularStrength");
    // The shading language has no boolean type, so the switch is carried as a float.
    line("float SpecularThroughOpacity = %1;", "SpecularThroughOpacity");
    // These locals depend on the slots, while modelLines depends on the selector. valueChanged
    // keeps the two in step; a Skin formula without these four locals would not compile.
    if (has({SheenColor, ScatterColor, Thickness, SkinIor})) {
        line("color SheenColor = %1;", "SheenColor");
        line("color ScatterColor = %1;", "ScatterColor");
        line("float Thickness = %1;", "Thickness");
        line("float etaR = %1;", "skinIor");
    }
    if (has({SpecularSharpness}))
        line("float SpecularSharpness = %1;", "SpecularSharpness");
    if (has({URoughness, VRoughness})) {
        line("float uRoughness = %1;", "uRoughness");
        line("float vRoughness = %1;", "vRoughness");
    }
    line("color AmbientColor = %1;", "AmbientColor");
    line("float AmbientStrength = %1;", "AmbientStrength");
    line("color ReflectionColor = %1;", "ReflectionColor");
    line("color RefractionColor = %1;", "RefractionColor");
    line("point  Pin = %1;", "PIn");
    line("normal Nin = %1;", "Nn");
    line("vector IN = %1;", "In");
    // The normal is flipped where needed to face against the incoming direction, so both sides of
    // a surface shade alike. Vin is the reversed direction, pointing back to the viewer.
    script.addLine(QStringLiteral("normal Nfin = faceforward(Nin,IN);"), 0);
    script.addLine(QStringLiteral("vector Vin = -IN;"), 0);
    // The formulas below use names that the lines above don't declare, such as ColorResult,
    // GlossVal and SpecVal. The fragment therefore has to stand after the input locals and before
    // the formulas.
    script.addCode(lookupShaderFragment("oxdefautlmaterialtop"));
    // This assigns ColorResult and the model's lines add to it with +=, so it must come first.
    script.addLine(QStringLiteral("ColorResult = DiffuseColor*AmbntVal*Ambient + DiffVal*Diffuse;"), 0);
    for (const QString& modelLine : modelLines(m_lightingModel ? m_lightingModel->getValue() : Plastic))
        script.addLine(modelLine, 0);
    script.addLine(QString(), 0);
    line("%1 = ColorResult;", "ColorOut");
    line("%1 = Opacity;", "OpacityOut");
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
