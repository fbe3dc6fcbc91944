/*
 * Writes script text that rebuilds UV sets when the preset is run. An item with an object gets one
 * block per extra set; a figure without one gets such blocks for each bone that has geometry.
 * OxUVSetScriptLines writes the sets' contents, while the code here writes the lookup of the
 * target geometry and the error handling around it.
 */
#include "oxalternateuvwriter.h"

#include "oxbone.h"
#include "oxgeometry.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpresetscriptwriter.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxuvsetscriptlines.h"

namespace {
// Both calls name the script variables oUV and oGeom, so the blocks written below must assign
// those two before these lines run.
const char kDctCall[] = "oUV.setDctIndex( %1, %2, %3 );";
const char kAddCall[] = "oGeom.addUVSet( oUV );";
} // namespace

bool OxAlternateUVWriter::write(OxScript& script, OxNode* item)
{
    // No item counts as success with nothing to write.
    if (!item)
        return true;
    if (item->getObject()) {
        const OxGeometry* geometry = OxUVSetScriptLines::currentGeometry(item);
        if (!geometry)
            return false;
        writeObjectSets(script, *geometry);
        return true;
    }
    if (auto* figure = qobject_cast<OxSkeleton*>(item)) {
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        for (const OxBone* bone : bones) {
            // A bone without current geometry is passed over and the result stays true, unlike an
            // item whose own object lacks it.
            if (const OxGeometry* geometry = OxUVSetScriptLines::currentGeometry(bone))
                writeBoneSets(script, *bone, *geometry);
        }
    }
    return true;
}

void OxAlternateUVWriter::writeObjectSets(OxScript& script, const OxGeometry& geometry)
{
    script.addCode(QStringLiteral("\t\t\tvar oUV;\n"));
    // Set 0 is left out: a geometry with three sets gives blocks for 1 and 2, one with a single
    // set gives none.
    for (int k = 1; k < geometry.getNumUVSets(); ++k) {
        script.addCode(
            QStringLiteral("\t\tvar oObject = this.m_oNode.getObject();\n\t\ttry{\n"
                           "\t\t\tvar oShape = oObject.getCurrentShape();\n\t\t\tvar oGeom = oShape.getGeometry();\n"));
        script.addCode(QStringLiteral("\t\t\toUV = new OxVertexMap( 1 );\n"));
        OxUVSetScriptLines(script, QStringLiteral("\t\t\t"), kDctCall, kAddCall).write(*geometry.getUVSet(k));
        // Each set has its own try block, so a script error in one does not keep the next from
        // being attempted.
        script.addLine(QStringLiteral("\t\t}catch( e ){}"));
    }
}

void OxAlternateUVWriter::writeBoneSets(OxScript& script, const OxNode& bone, const OxGeometry& geometry)
{
    script.addCode(QStringLiteral("\t\tvar aBone, oShape, oObject, oUV;\n"));
    for (int k = 1; k < geometry.getNumUVSets(); ++k) {
        // The written `continue` is valid only inside a loop, so this text must land in the body
        // of the script's loop over nodes. The label goes in quoted, as a script string.
        script.addCode(QStringLiteral("\t\tif( !this.m_oNode.inherits( \"OxSkeleton\" ) ){ continue; }\n"
                                      "\t\taBone = this.m_oNode.findBoneByLabel( %1 );\n")
                           .arg(OxPresetScriptWriter::quoted(bone.getLabel())));
        script.addCode(QStringLiteral("\t\tif( aBone )\n\t\t{\n\t\t\ttry{\n\t\t\t\toObject = aBone.getObject();\n"
                                      "\t\t\t\toShape = oObject.getCurrentShape();\n\t\t\t\toGeom = oShape.getGeometry();\n"));
        script.addCode(QStringLiteral("\t\t\t\toUV = new OxVertexMap( 1 );\n"));
        OxUVSetScriptLines(script, QStringLiteral("\t\t\t\t"), kDctCall, kAddCall).write(*geometry.getUVSet(k));
        script.addLine(QStringLiteral("\t\t\t}\n"));
        script.addLine(QStringLiteral("\t\t\tcatch( e ){}"));
        script.addLine(QStringLiteral("\t\t}"));
    }
}
