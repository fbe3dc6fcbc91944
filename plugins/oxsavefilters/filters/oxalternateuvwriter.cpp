#include "oxalternateuvwriter.h"

#include "oxbone.h"
#include "oxgeometry.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpresetscriptwriter.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"

bool OxAlternateUVWriter::write(OxScript& script, OxNode* item)
{
    if (!item)
        return true;
    if (item->getObject()) {
        const OxGeometry* geometry = currentGeometry(*item);
        if (!geometry)
            return false;
        writeObjectSets(script, *geometry);
        return true;
    }
    if (auto* figure = qobject_cast<OxSkeleton*>(item)) {
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        for (const OxBone* bone : bones) {
            if (const OxGeometry* geometry = currentGeometry(*bone))
                writeBoneSets(script, *bone, *geometry);
        }
    }
    return true;
}

OxGeometry* OxAlternateUVWriter::currentGeometry(const OxNode& node)
{
    const OxObject* object = node.getObject();
    const OxShape* shape = object ? object->getCurrentShape() : nullptr;
    return shape ? shape->getGeometry() : nullptr;
}

void OxAlternateUVWriter::writeObjectSets(OxScript& script, const OxGeometry& geometry)
{
    script.addCode(QStringLiteral("\t\t\tvar oUV;\n"));
    for (int k = 1; k < geometry.getNumUVSets(); ++k) {
        script.addCode(
            QStringLiteral("\t\tvar oObject = this.m_oNode.getObject();\n\t\ttry{\n"
                           "\t\t\tvar oShape = oObject.getCurrentShape();\n\t\t\tvar oGeom = oShape.getGeometry();\n"));
        script.addCode(QStringLiteral("\t\t\toUV = new OxVertexMap( 1 );\n"));
        writeSet(script, geometry, k, "\t\t\t");
        script.addLine(QStringLiteral("\t\t}catch( e ){}"));
    }
}

void OxAlternateUVWriter::writeBoneSets(OxScript& script, const OxNode& bone, const OxGeometry& geometry)
{
    script.addCode(QStringLiteral("\t\tvar aBone, oShape, oObject, oUV;\n"));
    for (int k = 1; k < geometry.getNumUVSets(); ++k) {
        script.addCode(QStringLiteral("\t\tif( !this.m_oNode.inherits( \"OxSkeleton\" ) ){ continue; }\n"
                                      "\t\taBone = this.m_oNode.findBoneByLabel( %1 );\n")
                           .arg(OxPresetScriptWriter::quoted(bone.getLabel())));
        script.addCode(QStringLiteral("\t\tif( aBone )\n\t\t{\n\t\t\ttry{\n\t\t\t\toObject = aBone.getObject();\n"
                                      "\t\t\t\toShape = oObject.getCurrentShape();\n\t\t\t\toGeom = oShape.getGeometry();\n"));
        script.addCode(QStringLiteral("\t\t\t\toUV = new OxVertexMap( 1 );\n"));
        writeSet(script, geometry, k, "\t\t\t\t");
        script.addLine(QStringLiteral("\t\t\t}\n"));
        script.addLine(QStringLiteral("\t\t\tcatch( e ){}"));
        script.addLine(QStringLiteral("\t\t}"));
    }
}

void OxAlternateUVWriter::writeSet(OxScript& script, const OxGeometry& geometry, int index, const char* tabs)
{
    const OxMap* map = geometry.getUVSet(index);
    const QString prefix = QLatin1String(tabs);
    for (int v = 0; v < map->getNumValues(); ++v) {
        const OxPnt2 uv = map->getPnt2Value(v);
        script.addLine(QStringLiteral("%1oUV.appendPnt2Vec( new OxVec3( %2, %3, 0 ) );")
                           .arg(prefix, OxPresetScriptWriter::number(double(uv.x)), OxPresetScriptWriter::number(double(uv.y))));
    }
    script.addLine(QStringLiteral("%1oUV.name = %2;\n").arg(prefix, OxPresetScriptWriter::quoted(map->getName())));
    script.addLine(QStringLiteral("%1oUV.setLabel( %2 );\n").arg(prefix, OxPresetScriptWriter::quoted(map->getLabel())));
    script.addLine(QStringLiteral("%1oGeom.addUVSet( oUV );\n").arg(prefix));
}
