/*
 * Turns one UV set into script lines that act on oUV, which the calling script must have created
 * beforehand. The points come first, then the discontinuities, the name and label, and last the
 * call that adds the finished set to the geometry.
 */
#include "oxuvsetscriptlines.h"

#include "oxgeometry.h"
#include "oxmap.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpresetscriptwriter.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxvertexmap.h"

// The two call texts are kept as pointers, not copied, so they must outlive this object; string
// literals do.
OxUVSetScriptLines::OxUVSetScriptLines(OxScript& script, const QString& indent, const char* dctCall, const char* addCall)
    : m_script(script), m_indent(indent), m_dctCall(dctCall), m_addCall(addCall)
{
}

void OxUVSetScriptLines::write(const OxMap& map) const
{
    for (int v = 0; v < map.getNumValues(); ++v) {
        const OxPnt2 point = map.getPnt2Value(v);
        m_script.addLine(m_indent +
                         QStringLiteral("oUV.appendPnt2Vec( new OxVec3( %1, %2, 0 ) );")
                             .arg(OxPresetScriptWriter::number(double(point.x)), OxPresetScriptWriter::number(double(point.y))));
    }
    writeDiscontinuities(map);
    m_script.addLine(m_indent + QStringLiteral("oUV.name = %1;\n").arg(OxPresetScriptWriter::quoted(map.getName())));
    m_script.addLine(m_indent + QStringLiteral("oUV.setLabel( %1 );\n").arg(OxPresetScriptWriter::quoted(map.getLabel())));
    m_script.addLine(m_indent + QLatin1String(m_addCall) + QLatin1Char('\n'));
}

void OxUVSetScriptLines::writeDiscontinuities(const OxMap& map) const
{
    // Only a vertex map has discontinuities; for another kind of map the values alone are written.
    const auto* vertexMap = qobject_cast<const OxVertexMap*>(&map);
    if (!vertexMap)
        return;
    const OxDctVertex* dcts = vertexMap->getDiscontinuousVerts();
    for (int d = 0; d < vertexMap->getNumDiscontinuousVerts(); ++d)
        for (int f = 0; f < dcts[d].getNumFacets(); ++f)
            m_script.addLine(m_indent +
                             QString::fromLatin1(m_dctCall).arg(OxPresetScriptWriter::number(dcts[d].getIndex()),
                                                                OxPresetScriptWriter::number(dcts[d].getFacetIndices()[f]),
                                                                OxPresetScriptWriter::number(dcts[d].getMapIndices()[f])));
}

OxGeometry* OxUVSetScriptLines::currentGeometry(const OxNode* node)
{
    const OxObject* object = node ? node->getObject() : nullptr;
    const OxShape* shape = object ? object->getCurrentShape() : nullptr;
    return shape ? shape->getGeometry() : nullptr;
}
