/*
 * Saves a figure's or object's materials and pose as one preset script. getPreIOErrorString checks
 * the selection and gathers its materials into m_collectedMaterials; buildScript then reads that
 * list, so the check has to run first. The script is put together from fixed text pieces with
 * generated material cases between them, followed by the pose. The choices object shared with the
 * options decides which materials and properties are written when custom saving is on.
 */
#include "oxcharacterfilter.h"

#include "oxappsettings.h"
#include "oxbone.h"
#include "oxcharacterfilterchoices.h"
#include "oxcharacterfilterframe.h"
#include "oxmaterial.h"
#include "oxmaterialscriptwriter.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxposefilter.h"
#include "oxposescriptwriter.h"
#include "oxpresethelper.h"
#include "oxpresetscripttext.h"
#include "oxpresetscriptwriter.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QStringList>

namespace {

// Opens a function and a switch on the material's name. writeMaterialCase supplies the cases, and
// the closing text below ends both blocks, so the two texts must be changed together.
const char kCharacterMaterialPropertiesOpening[] = "\n"
                                                   "/*********************************************************************/\n"
                                                   "KyActions.prototype.setMaterialProperties = function( oMaterial, oShape ){\n"
                                                   "\tthis.m_oElement = oMaterial;\n"
                                                   "\tvar sID = this.m_oElement.name;\n"
                                                   "\tswitch( sID ){\n";

const char kCharacterMaterialPropertiesClosing[] = "\t\tdefault:\n"
                                                   "\t\t\tbreak;\n"
                                                   "\t}\n"
                                                   "}\n"
                                                   "\n";

} // namespace

OxCharacterFilter::OxCharacterFilter() : OxPresetSaveFilter(QStringLiteral("Character Preset...")) {}

OxFileIOFrame* OxCharacterFilter::getOptionsFrame()
{
    return new OxCharacterFilterFrame();
}

QString OxCharacterFilter::getPreIOErrorString()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (!node)
        return tr("Please select an item in the scene");
    if (qobject_cast<OxBone*>(node)) {
        // A bone stands for its whole figure: from here on the skeleton is checked and its
        // materials are gathered, not just the bone's.
        node = node->getSkeleton();
        if (!node)
            return tr("Please select an item in the scene");
        // Only a selected bone is checked for morphs, not a selected figure.
        if (!figureHasMorphs(static_cast<OxSkeleton*>(node)))
            return tr("No morphs to be saved. Please select an item with morphs to be saved before attempting to save a "
                      "Character Preset.");
    }
    // Emptied first, so materials of an earlier selection don't reach this script.
    m_collectedMaterials.clear();
    collectMaterials(node, m_collectedMaterials);
    if (m_collectedMaterials.isEmpty())
        return tr("No materials to be saved. Please select an item with materials to be saved before attempting to "
                  "save a Character Preset.");
    return QString();
}

// Takes the node's own materials first, then those of every bone if it is a figure. The list's
// order decides the order of the cases in the script.
void OxCharacterFilter::collectMaterials(OxNode* node, MaterialList& materials)
{
    collectNodeMaterials(node, materials);
    if (auto* figure = qobject_cast<OxSkeleton*>(node)) {
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        for (OxBone* bone : bones)
            collectNodeMaterials(bone, materials);
    }
}

void OxCharacterFilter::collectNodeMaterials(OxNode* node, MaterialList& materials)
{
    OxObject* object = node->getObject();
    // Goes through all shapes of the object, not only the current one. A node without an object
    // ends the loop at once through the `object` test.
    for (int i = 0; object && i < object->getNumShapes(); ++i) {
        OxShape* shape = object->getShape(i);
        for (int m = 0; m < shape->getNumMaterials(); ++m) {
            OxMaterial* material = shape->getMaterial(m);
            // A material used by several shapes or bones is listed once, at the place it was first
            // met.
            if (material && !OxCharacterFilterChoices::holds(materials, material))
                materials.append(material);
        }
    }
}

// Looks only at the bones' modifiers and stops at the first morph found, whatever its value.
bool OxCharacterFilter::figureHasMorphs(OxSkeleton* figure)
{
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : bones) {
        OxObject* object = bone->getObject();
        for (int i = 0; object && i < object->getNumModifiers(); ++i) {
            if (qobject_cast<OxMorph*>(object->getModifier(i)))
                return true;
        }
    }
    return false;
}

bool OxCharacterFilter::buildScript(OxScript& script, const OxFileIOSettings&)
{
    // Both settings are read again for every save and count as on when they were never stored.
    const OxAppSettings settings(QStringLiteral("CharacterFilter"));
    m_saveCustomPose = settings.getBoolValue(QStringLiteral("SaveCustomPose"), true);
    m_saveCustomMaterial = settings.getBoolValue(QStringLiteral("SaveCustomMaterial"), true);
    OxNode* node = OxPoseFilter::poseNode();
    // An empty list means the selection check gathered nothing, so the save fails before any text
    // is written.
    if (!node || m_collectedMaterials.isEmpty())
        return false;
    writeCharacterScript(node, script);
    return true;
}

// The order of the pieces matters: the type cases complete the code begun by the first text and
// continued by the second, and the material cases must lie between the opening and closing of
// their switch.
void OxCharacterFilter::writeCharacterScript(OxNode* node, OxScript& script)
{
    const OxCharacterFilterChoices& choices = OxCharacterFilterChoices::shared();
    script.addCode(presetScriptText(QStringLiteral("characterfilterfunctions_1")));
    writeMaterialTypeCases(script);
    script.addCode(presetScriptText(QStringLiteral("characterfilterfunctions_2")));
    script.addCode(QLatin1String(kCharacterMaterialPropertiesOpening));
    for (const OxTSharedPointer<OxMaterial>& material : m_collectedMaterials) {
        // With custom saving off every collected material gets a case; with it on, only the chosen
        // ones do. Of three materials with one chosen, that makes three cases or one.
        if (!m_saveCustomMaterial || choices.isChosen(material.get()))
            writeMaterialCase(material.get(), script);
    }
    script.addCode(QLatin1String(kCharacterMaterialPropertiesClosing));

    // The pose at the current frame only.
    OxPoseScriptWriter::Options options;
    // The pose writer gets its own custom flag, so pose and materials can be limited
    // independently, though both consult the same choices.
    options.saveCustom = m_saveCustomPose;
    options.bannerOpening = true;
    OxPoseScriptWriter(script, options, choices).writeSetPropertiesAndStart(node);
}

// One case per material type, whatever the materials chosen: it makes a
// material of the type from the attributes of its first material.
void OxCharacterFilter::writeMaterialTypeCases(OxScript& script)
{
    QStringList written;
    for (const OxTSharedPointer<OxMaterial>& material : m_collectedMaterials) {
        const QString typeName = material->getMaterialName();
        // Types are told apart by name: four materials of two types produce two cases.
        if (written.contains(typeName))
            continue;
        written.append(typeName);
        OxMaterialScriptWriter::writeKindCase(script, material.get());
    }
}

void OxCharacterFilter::writeMaterialCase(OxMaterial* material, OxScript& script)
{
    const OxCharacterFilterChoices& choices = OxCharacterFilterChoices::shared();
    // The label must equal the name the script's switch reads from the material, so it is the
    // material's name, quoted as a script string.
    script.addLine(QStringLiteral("\t\t\tcase %1:").arg(OxPresetScriptWriter::quoted(material->getName())), 0);
    OxMaterialScriptWriter::writeTarget(script, material, QStringLiteral("\t\t\t\t"));
    for (int i = 0; i < material->getNumProperties(); ++i) {
        OxProperty* property = material->getProperty(i);
        // The same rule as for materials, applied to single properties: a chosen material still
        // leaves out its unchosen properties when custom saving is on.
        if (!m_saveCustomMaterial || choices.isChosen(property))
            OxPresetHelper::writeChannel(script, property, 4, false, 0, 0, false);
    }
    // Ends the case, so the script doesn't run on into the next material's settings.
    script.addLine(QStringLiteral("\t\t\t\tbreak;"), 0);
}
