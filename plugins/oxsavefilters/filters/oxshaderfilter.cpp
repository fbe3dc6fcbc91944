/*
 * Saves one selected surface as a shader preset script. getPreIOErrorString gathers the selected
 * materials and has to run before buildScript, which takes its material from that list. The
 * options frame and the filter share the custom choices through choices() and the flags through
 * the "ShaderFilter" settings group.
 */
#include "oxshaderfilter.h"

#include "oxappsettings.h"
#include "oxmaterial.h"
#include "oxmaterialpresetchoices.h"
#include "oxmaterialscriptwriter.h"
#include "oxscript.h"
#include "oxshaderfilterframe.h"

OxShaderFilter::OxShaderFilter() : OxPresetSaveFilter(tr("Shader Preset...")) {}

OxMaterialPresetChoices& OxShaderFilter::choices()
{
    // One static object for all filters and frames, so choices outlast the frame that made them.
    static OxMaterialPresetChoices custom;
    return custom;
}

OxFileIOFrame* OxShaderFilter::getOptionsFrame()
{
    return new OxShaderFilterFrame;
}

void OxShaderFilter::collectSelectedMaterials(MaterialList& target)
{
    for (int i = 0; i < OxMaterial::getNumMaterials(); ++i) {
        OxMaterial* material = OxMaterial::getMaterial(i);
        // `target` is added to, not cleared; find gives a negative result for a material that
        // isn't in it yet.
        if (material && material->isSelected() && material->shapeListIterator().hasNext() &&
            target.find(OxTSharedPointer<OxMaterial>(material)) < 0)
            target.add(OxTSharedPointer<OxMaterial>(material));
    }
}

QString OxShaderFilter::getPreIOErrorString()
{
    // Cleared first, so that a second attempt doesn't count surfaces from the one before.
    materials.removeAll();
    collectSelectedMaterials(materials);
    if (materials.isEmpty())
        return tr("No surface selected. Please select one surface within the selected item(s) to be saved before attempting "
                  "to save a Shader Preset.");
    if (materials.getNum() > 1)
        return tr("Too many surfaces selected. Please select one surface to be saved before attempting to save a Shader "
                  "Preset.");
    return QString();
}

bool OxShaderFilter::buildScript(OxScript& script, const OxFileIOSettings&)
{
    const OxAppSettings settings(QStringLiteral("ShaderFilter"));
    saveCustom = settings.getBoolValue(QStringLiteral("SaveCustom"), true);
    saveCurFrame = settings.getBoolValue(QStringLiteral("SaveCurFrame"), true);
    // False unless the list holds exactly one material, as when the check before saving has not
    // filled it.
    if (materials.getNum() != 1)
        return false;
    writeShaderScript(script, materials[0].get());
    return true;
}

void OxShaderFilter::writeShaderScript(OxScript& script, OxMaterial* material) const
{
    OxMaterialScriptWriter::writeHead(script, "var", QStringLiteral("Shader Preset"), QStringLiteral("Selected"));
    OxMaterialScriptWriter::writeKindCase(script, material);
    OxMaterialScriptWriter::writeLoopOpening(script, saveCurFrame);
    OxMaterialScriptWriter::writeCollecting(script, false);
    // The text opens with a brace that closes the block left open by writeCollecting, so the order
    // of these calls matters.
    script.addCode(QStringLiteral("}\n\n/*********************************************************************/\n"
                                  "KyActions.prototype.setMaterialProperties = function( oMaterial, oShape ){\n"
                                  "\tthis.m_oElement = oMaterial;\n"));
    // If custom recording is on and the material isn't chosen, the script's setMaterialProperties
    // only stores its element.
    if (!saveCustom || choices().isChosen(material)) {
        OxMaterialScriptWriter::writeTarget(script, material, QStringLiteral("\t"));
        OxMaterialScriptWriter::writeChannels(script, material, 1, saveCustom ? &choices() : nullptr);
    }
    script.addCode(QStringLiteral("}\n\ng_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();"));
}
