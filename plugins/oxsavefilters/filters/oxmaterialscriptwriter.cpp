/*
 * Writes the script pieces that the materials and shader presets share, each method appending to
 * the script it is given. The pieces lean on one another: writeLoopOpening leaves a loop over the
 * nodes open, and writeCollecting fills and closes it with calls to setMaterialProperties.
 * writeTarget points the preset helper at one material, and writeChannels writes that material's
 * property values.
 */
#include "oxmaterialscriptwriter.h"

#include "oxmaterial.h"
#include "oxmaterialpresetchoices.h"
#include "oxpresetbuildingcase.h"
#include "oxpresethelper.h"
#include "oxpresetscripttext.h"
#include "oxpresetscriptwriter.h"
#include "oxproperty.h"
#include "oxscript.h"

// The keyword goes before both names: "var" gives lines starting "var g_sTOOL_NAME" and "var
// g_sDEFAULT".
void OxMaterialScriptWriter::writeHead(OxScript& script, const char* keyword, const QString& toolName, const QString& surfaces)
{
    script.addLine(QStringLiteral("%1 g_sTOOL_NAME = %2;").arg(QLatin1String(keyword), OxPresetScriptWriter::quoted(toolName)));
    script.addLine(QStringLiteral("%1 g_sDEFAULT = %2;").arg(QLatin1String(keyword), OxPresetScriptWriter::quoted(surfaces)));
    script.addCode(presetScriptText(QStringLiteral("materialfilterfunctions")));
}

void OxMaterialScriptWriter::writeKindCase(OxScript& script, OxMaterial* material)
{
    // setAttributes may return another material than the one it was called on; the written check
    // then makes oNewMaterial follow it.
    static const OxPresetBuildingLines lines = {
        "oNewMaterial",
        "oMatSettings",
        "var oCheckMaterial = oNewMaterial.setAttributes( oMatSettings );",
        "delete oMatSettings;",
        "if( oCheckMaterial != oNewMaterial ){",
        "oNewMaterial = oCheckMaterial;",
    };
    // The case is keyed by the same quoted name that writeTarget assigns to m_sMaterialName, so
    // the two must stay alike.
    writePresetBuildingCase(script, OxPresetScriptWriter::quoted(material->getMaterialName()), material, lines);
}

void OxMaterialScriptWriter::writeLoopOpening(OxScript& script, bool saveCurFrame)
{
    script.addCode(presetScriptText(QStringLiteral("materialfilterfunctions2")));
    // These presets have no key range: the check only keeps the scene's range.
    if (!saveCurFrame)
        script.addLine(QStringLiteral("\tg_oPresetHelper.checkAnimationRange( %1 );").arg(OxPresetScriptWriter::number(0)));
    // The brace of this loop stays open until writeCollecting closes it.
    script.addCode(
        QStringLiteral("\n\tfor( var i = 0; i < this.m_aNodes.length; i++ ){\n\t\tthis.m_oNode = this.m_aNodes[ i ];\n"));
}

void OxMaterialScriptWriter::writeCollecting(OxScript& script, bool perShape)
{
    // New arrays for each node keep the materials of one node from being taken for those of the
    // next.
    script.addCode(QStringLiteral("\t\tthis.m_aMaterials = new Array;\n\t\tthis.m_aNewMaterials = new Array;\n"
                                  "\t\tthis.m_aMaterialShapes = new Array;\n"));
    // With perShape the script passes true and the shape at the same index j; without it, false
    // and undefined.
    script.addCode(QStringLiteral("\t\tg_oPresetHelper.collectMaterials( this.m_oNode, %1, bSelected, bRoot );\n"
                                  "\t\tthis.m_aMaterials = g_oPresetHelper.getCollectedMaterials();\n"
                                  "\t\tthis.m_aMaterialShapes = g_oPresetHelper.getCollectedMaterialShapes();\n"
                                  "\t\tfor( var j = 0; j < this.m_aMaterials.length; j++ )\n"
                                  "\t\t\tthis.setMaterialProperties( this.m_aMaterials[ j ], %2 );\n")
                       .arg(perShape ? QStringLiteral("true") : QStringLiteral("false"),
                            perShape ? QStringLiteral("this.m_aMaterialShapes[ j ]") : QStringLiteral("undefined")));
    // This %1 is for the script's own arg call at run time, so the text must not go through
    // QString::arg here.
    script.addCode(
        QStringLiteral("\t}\n\tacceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );\n\tclearBusyCursor();\n"));
}

// Type and name are written before prepareMaterial, which compares the element with them. It may
// put a replacement in m_oElement, as in the character library, so setTargetElement has to come
// last.
void OxMaterialScriptWriter::writeTarget(OxScript& script, OxMaterial* material, const QString& tabs)
{
    script.addLine(QStringLiteral("%1this.m_sMaterialType = %2;")
                       .arg(tabs, OxPresetScriptWriter::quoted(QLatin1String(material->metaObject()->className()))));
    // Both values go in through one arg call, so a material name that contains %1 is kept as it
    // is.
    script.addLine(
        QStringLiteral("%1this.m_sMaterialName = %2;").arg(tabs, OxPresetScriptWriter::quoted(material->getMaterialName())));
    script.addLine(QStringLiteral("%1this.prepareMaterial();").arg(tabs));
    script.addLine(QStringLiteral("%1g_oPresetHelper.setTargetElement( this.m_oElement );").arg(tabs));
}

void OxMaterialScriptWriter::writeChannels(OxScript& script, OxMaterial* material, int indent,
                                           const OxMaterialPresetChoices* custom)
{
    for (OxProperty* property : material->propertyList()) {
        // A null custom means every property is written. Otherwise only chosen ones are, and
        // whether the material itself was chosen is not asked here.
        if (!custom || custom->isChosen(property))
            OxPresetHelper::writeChannel(script, property, indent, true, 0, 0, false);
    }
}
