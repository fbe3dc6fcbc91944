/*
 * Assembles two kinds of script around the shared library text, which ends inside a loop over the
 * scene's nodes. A UV-set script fills that loop with blocks that find a geometry, deal with an
 * old set of the same label and rebuild the saved one, and then brings its own ending. The loader
 * fills the loop with calls that run the UV-set scripts and ends with the second library text.
 * Each block opens a try that the C++ code must close after OxUVSetScriptLines has written the
 * set.
 */
#include "oxuvsetscriptwriter.h"

#include "oxbone.h"
#include "oxgeometry.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpresetscripttext.h"
#include "oxpresetscriptwriter.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxuvsetscriptlines.h"

namespace {

// A node that already has a UV set of the label: "Ignore" skips it, "Replace"
// removes the old set; the new set is then built.
const char kUVSetBoneCase[] = "\t\tif( aBone )\n\t\t{\n\t\t\ttry{\n\t\t\t\toObject = aBone.getObject();\n"
                              "\t\t\t\toShape = oObject.getCurrentShape();\n\t\t\t\toGeometry = oShape.getGeometry();\n"
                              "\t\t\t\tnIndex = oGeometry.findUVSetIndexByLabel( %1 )\n\t\t\t\tif( nIndex >= 0 )\n\t\t\t\t{\n"
                              "\t\t\t\t\tif( g_oGui.getMapSettings() != g_sABSOLUTE_MAPS )\n\t\t\t\t\t\tcontinue;\n"
                              "\t\t\t\t\telse\n\t\t\t\t\t{\n\t\t\t\t\t\toGeometry.removeUVSet( nIndex );\n\t\t\t\t\t}\n"
                              "\t\t\t\t}\n\t\t\t\toUV = new OxVertexMap( 1 );\n";

const char kUVSetObjectCase[] =
    "\t\ttry{\n\t\t\tvar oShape = oObject.getCurrentShape();\n\t\t\tvar oGeometry = oShape.getGeometry();\n"
    "\t\t\tnIndex = oGeometry.findUVSetIndexByLabel( %1 );\n\t\t\tif( nIndex >= 0 )\n\t\t\t{\n"
    "\t\t\t\tif( g_oGui.getMapSettings() != g_sABSOLUTE_MAPS )\n\t\t\t\t{\n\t\t\t\t\tcontinue;\n"
    "\t\t\t\t}\n\t\t\t\telse\n\t\t\t\t{\n\t\t\t\t\toGeometry.removeUVSet( nIndex );\n\t\t\t\t}\n"
    "\t\t\t}\n\t\t\toUV = new OxVertexMap( 1 );\n";

// Closes the loop over the nodes and begin(); run by a loader with its map
// choice as the one argument, the script takes that choice and shows no
// dialog.
const char kUVSetScriptEnd[] =
    "\t\t}\n\nacceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );\nclearBusyCursor();\n}\n\n"
    "var aArgs = getArguments();\nif( aArgs.length == 1 )\n{\n"
    "\tg_oSettingsHelper.set( g_oStringHelper.stripSpaces( g_sTOOL_NAME ), 'cbMapSettings', aArgs[0] );\n"
    "\tg_bDoSettings = true;\n\tg_oGui.doNoDialog();\n}\nelse\n\tg_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();";

QString quoted(const QString& text)
{
    return OxPresetScriptWriter::quoted(text);
}

// A missing geometry is treated like an unknown label: both give index -1 and so null.
OxMap* uvScriptFindUVSet(const OxGeometry* geometry, const QString& label)
{
    const int index = geometry ? geometry->findUVSetIndexByLabel(label) : -1;
    return index < 0 ? nullptr : geometry->getUVSet(index);
}

} // namespace

bool OxUVSetScriptWriter::writeUVSetScript(OxNode* node, const QString& label)
{
    auto* figure = qobject_cast<OxSkeleton*>(node);
    OxGeometry* geometry = OxUVSetScriptLines::currentGeometry(node);
    // A figure passes without geometry of its own, because its sets are read from the bones. The
    // test comes before the first addCode so that a refused prop leaves the script untouched.
    if (!figure && !geometry)
        return false;
    m_script.addCode(presetScriptText(QStringLiteral("uvsetfilterfunctions")));
    if (figure) {
        writeFigureCases(figure, label);
    } else {
        m_script.addCode(QStringLiteral("\t\t\tvar oUV;\n"));
        m_script.addCode(QStringLiteral("\t\tvar oObject = this.m_oNode.getObject();\n"));
        // Without a set of this label no block is written, yet the script is still completed and
        // the result is true.
        if (const OxMap* map = uvScriptFindUVSet(geometry, label)) {
            m_script.addCode(QString::fromLatin1(kUVSetObjectCase).arg(quoted(map->getLabel())));
            OxUVSetScriptLines(m_script, QStringLiteral("\t\t\t"), "oUV.setDctIndex( %1, %2, %3 );", "oGeometry.addUVSet( oUV );")
                .write(*map);
            m_script.addLine(QStringLiteral("\t\t}catch( e ){ }"), 0);
        }
    }
    // Added without arg(), so the %1 in this text reaches the script, where String.arg puts in the
    // script's name.
    m_script.addCode(QLatin1String(kUVSetScriptEnd));
    return true;
}

void OxUVSetScriptWriter::writeFigureCases(OxSkeleton* figure, const QString& label)
{
    m_script.addCode(QStringLiteral("\t\t\tvar aBone, oShape, oObject, oUV, nIndex;\n"));
    // The blocks below look for bones, so nodes that are not figures are passed over when the
    // script runs.
    m_script.addCode(QStringLiteral("\t\t\tif( !this.m_oNode.inherits( \"OxSkeleton\" ) ){ continue; }\n"));
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : qAsConst(bones)) {
        const OxMap* map = uvScriptFindUVSet(OxUVSetScriptLines::currentGeometry(bone), label);
        if (!map)
            continue;
        // Bones are found by label at run time, which lets the script work on another figure with
        // the same bone labels; a bone that is not found is skipped by the if( aBone ) of the
        // block.
        m_script.addCode(QStringLiteral("\t\taBone = this.m_oNode.findBoneByLabel( %1 );\n").arg(quoted(bone->getLabel())));
        m_script.addCode(QString::fromLatin1(kUVSetBoneCase).arg(quoted(map->getLabel())));
        OxUVSetScriptLines(m_script, QStringLiteral("\t\t\t\t"), "oUV.setDctIndex( %1, %2, %3);", "oGeometry.addUVSet( oUV );")
            .write(*map);
        // Closes the try and then the if( aBone ). An error in one bone is swallowed here, and the
        // script goes on with the next bone's block.
        m_script.addLine(QStringLiteral("\t\t\t}catch( e ){ }"), 0);
        m_script.addLine(QStringLiteral("\t\t}"), 0);
    }
}

void OxUVSetScriptWriter::writeLoaderScript(const QStringList& relativePaths)
{
    m_script.addCode(presetScriptText(QStringLiteral("uvsetfilterfunctions")));
    m_script.addLine(QStringLiteral("\t\tvar oScript;\n"), 0);
    for (const QString& path : relativePaths) {
        m_script.addLine(QStringLiteral("\t\toScript = new OxScript();\n"), 0);
        // The path is resolved by the content manager when the preset runs, so it has to be
        // relative to a content folder.
        m_script.addLine(QStringLiteral("\t\toScript.loadFromFile( App.getContentMgr().findFile( %1 ) );").arg(quoted(path)), 0);
        m_script.addLine(QStringLiteral("\t\toScript.execute( aArgs );\n"), 0);
    }
    // One pass is enough: every UV-set script collects the nodes again and loops over them itself.
    // Without the break, each further node would run all the scripts once more.
    m_script.addLine(QStringLiteral("\t\tbreak;\n"), 0);
    // Closes the for loop left open by the first library text; the second one closes begin().
    m_script.addLine(QStringLiteral("\t}\n"), 0);
    m_script.addCode(presetScriptText(QStringLiteral("uvsetfilterfunctions2")));
}
