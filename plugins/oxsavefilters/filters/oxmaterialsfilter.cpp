/*
 * Gathers the distinct materials of the selected item and writes a script that sets their values
 * again, finding them by name. getPreIOErrorString() has to run first, because it fills materials
 * and materialShapes, which buildScript() then relies on. checkSharedNames() decides between bare
 * material names and names joined with a shape label, and that one flag steers both the generated
 * calls and the generated case labels. The script text is appended strictly in sequence, so the
 * order of the writer calls is the order of the script.
 */
#include "oxmaterialsfilter.h"

#include "oxalternateuvwriter.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxmaterial.h"
#include "oxmaterialpresetchoices.h"
#include "oxmaterialscriptwriter.h"
#include "oxmaterialsfilterframe.h"
#include "oxobject.h"
#include "oxpresetscriptwriter.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QSet>

OxMaterialsFilter::OxMaterialsFilter() : OxPresetSaveFilter(tr("Materials Preset...")) {}

// The static is created on the first call and then kept, so the options frame and later filter
// objects work on the same choices.
OxMaterialPresetChoices& OxMaterialsFilter::choices()
{
    static OxMaterialPresetChoices custom;
    return custom;
}

OxFileIOFrame* OxMaterialsFilter::getOptionsFrame()
{
    return new OxMaterialsFilterFrame(this);
}

OxNode* OxMaterialsFilter::selectedItem()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (qobject_cast<OxBone*>(node))
        return node->getSkeleton();
    return node;
}

QString OxMaterialsFilter::getPreIOErrorString()
{
    OxNode* item = selectedItem();
    if (!item)
        return tr("Please select an item in the scene");
    // Both containers are emptied together; shape slots left from an earlier check would otherwise
    // turn into extra case labels.
    materials.removeAll();
    materialShapes.clear();
    collectItemMaterials(item, materials);
    if (materials.isEmpty())
        return tr("No materials to be saved. Please select an item with materials to be saved before attempting to save a "
                  "Material Preset.");
    return QString();
}

void OxMaterialsFilter::collectItemMaterials(OxNode* item, MaterialList& target)
{
    collectMaterials(item, target);
    // The cast is null for a prop, which then contributes just its own materials; for a figure the
    // call above covers the figure node and this loop its bones.
    if (auto* figure = qobject_cast<OxSkeleton*>(item)) {
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        for (OxBone* bone : bones)
            collectMaterials(bone, target);
    }
}

void OxMaterialsFilter::collectMaterials(OxNode* node, MaterialList& target)
{
    const OxObject* object = node->getObject();
    // A node without an object fails the loop condition at once and adds nothing.
    for (int s = 0; object && s < object->getNumShapes(); ++s) {
        OxShape* shape = object->getShape(s);
        for (int m = 0; m < shape->getNumMaterials(); ++m) {
            OxMaterial* material = shape->getMaterial(m);
            if (!material)
                continue;
            // A material met again is not added twice, but its slot is still recorded below: one
            // material on two shapes gives one list entry and two hash entries.
            if (target.find(OxTSharedPointer<OxMaterial>(material)) < 0)
                target.add(OxTSharedPointer<OxMaterial>(material));
            materialShapes.insert(material, shape);
        }
    }
}

// Looks for two different materials of the same name and stops at the first repeat: with "Skin",
// "Lips", "Skin" the third turns the flag on. The list holds a material once, so one material used
// by several shapes does not count as a shared name.
void OxMaterialsFilter::checkSharedNames()
{
    sharedNames = false;
    QSet<QString> names;
    for (int i = 0; i < materials.getNum() && !sharedNames; ++i) {
        const QString name = materials[i]->getName();
        sharedNames = names.contains(name);
        names.insert(name);
    }
}

bool OxMaterialsFilter::buildScript(OxScript& script, const OxFileIOSettings&)
{
    const OxAppSettings settings(QStringLiteral("MaterialsFilter"));
    saveCustom = settings.getBoolValue(QStringLiteral("SaveCustom"), true);
    saveCurFrame = settings.getBoolValue(QStringLiteral("SaveCurFrame"), true);
    saveUVs = settings.getBoolValue(QStringLiteral("SaveUVs"), false);
    checkSharedNames();
    return !materials.isEmpty() && writeMaterialsScript(script);
}

bool OxMaterialsFilter::writeMaterialsScript(OxScript& script) const
{
    OxMaterialScriptWriter::writeHead(script, "const", QStringLiteral("Materials Preset"), QStringLiteral("All"));
    QSet<QString> kinds;
    for (int i = 0; i < materials.getNum(); ++i) {
        OxMaterial* material = materials[i].get();
        // The first material met of a kind supplies the building case; a second case with the same
        // label would never be reached.
        if (kinds.contains(material->getMaterialName()))
            continue;
        kinds.insert(material->getMaterialName());
        OxMaterialScriptWriter::writeKindCase(script, material);
    }
    OxMaterialScriptWriter::writeLoopOpening(script, saveCurFrame);
    // The UV text belongs inside the loop just opened, so it must come before the collecting. On
    // failure the script is left partly filled and the false result tells the caller to drop it.
    if (saveUVs && !OxAlternateUVWriter::write(script, selectedItem()))
        return false;
    // The same flag chooses the labels in writeMaterialCase(), so the generated call passes a
    // shape exactly when the labels contain one.
    OxMaterialScriptWriter::writeCollecting(script, sharedNames);
    // The leading brace closes what the collecting left open. In the script, material "Skin" on
    // shape "Head" gives sID "Skin_Head" when a shape is passed and "Skin" when not.
    script.addCode(
        QStringLiteral("}\n\n/*********************************************************************/\n"
                       "KyActions.prototype.setMaterialProperties = function( oMaterial, oShape ){\n"
                       "\tthis.m_oElement = oMaterial;\n\tvar sID = this.m_oElement.name;\n\tif( oShape != undefined ){\n"
                       "\t\tsID += \"_\" + oShape.getLabel();\n\t}\n\tswitch( sID ){\n"));
    for (int i = 0; i < materials.getNum(); ++i) {
        OxMaterial* material = materials[i].get();
        if (!saveCustom || choices().isChosen(material))
            writeMaterialCase(script, material);
    }
    script.addCode(
        QStringLiteral("\t\tdefault:\n\t\t\tbreak;\n\t}\n}\n\ng_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();"));
    return true;
}

void OxMaterialsFilter::writeMaterialCase(OxScript& script, OxMaterial* material) const
{
    QStringList labels;
    if (sharedNames) {
        // One label per shape slot, in the order the slots were met.
        const QList<QPointer<OxShape>> shapes = materialShapes.values(material);
        // QMultiHash::values() lists the latest insert first, so reading it backwards restores the
        // order of collecting.
        for (auto it = shapes.crbegin(); it != shapes.crend(); ++it) {
            if (*it)
                labels << QStringLiteral("%1_%2").arg(material->getName(), (*it)->getLabel());
        }
        // Every shape is gone: a case without a label would not parse.
        if (labels.isEmpty())
            return;
    } else {
        labels << material->getName();
    }
    // Several labels in a row fall through to one body: "Skin_Head" and "Skin_Body" can share a
    // single set of values.
    for (const QString& label : labels)
        script.addLine(QStringLiteral("\t\t\tcase %1:").arg(OxPresetScriptWriter::quoted(label)));
    OxMaterialScriptWriter::writeTarget(script, material, QStringLiteral("\t\t\t\t"));
    OxMaterialScriptWriter::writeChannels(script, material, 4, saveCustom ? &choices() : nullptr);
    script.addLine(QStringLiteral("\t\t\t\tbreak;"));
}
