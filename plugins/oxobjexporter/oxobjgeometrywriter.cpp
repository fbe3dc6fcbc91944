// The geometry writer of OxObjExporter: one figure or node at a time, through
// the core's welder, as "o", "v", "vt", "vn", "g", "usemtl" and "f" lines.
#include "oxobjexporter.h"

#include "oxapp.h"
#include "oxcontentmgr.h"
#include "oxfigurewelder.h"
#include "oxgeomgroupmap.h"
#include "oxmap.h"
#include "oxnodegroupmap.h"
#include "oxobjmateriallibrary.h"
#include "oxpolymesh.h"
#include "oxprogressspan.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxsubdmesh.h"

#include <QFile>
#include <QTextStream>
#include <memory>

// Gives -1 unless a record of the node asks for a level other than the scene's: scene level 2 with
// export level 0 gives 0, while 2 with 2 gives -1. Of several such records the last one counts.
int OxObjExporter::lodLevel(const OxNode* node) const
{
    int level = -1;
    for (int i = 0; i < m_lodSettings.getNum(); ++i) {
        const OxLodSetting& setting = m_lodSettings[i];
        if (setting.node == node && setting.exportLevel != setting.sceneLevel)
            level = setting.exportLevel;
    }
    return level;
}

// Welds by the figure's order file when ordering is on and the file exists, otherwise by the
// export options. The first way is not given the visibility, seam, unused-vertex or LOD options. A
// cancelled weld leaves by exception, so callers never get a partial result.
std::unique_ptr<OxFigureWelder> OxObjExporter::weld(OxNode* node)
{
    std::unique_ptr<OxFigureWelder> welder;
    {
        // The weld's share of the node's steps ends where it should, however far the weld reported.
        const OxProgressSpan share(WeldStepsPerNode, 1);
        auto* figure = qobject_cast<OxSkeleton*>(node);
        // For a figure named Fig the path ends in "Fig/Fig.kym". An empty path or an absent file
        // leads to the ordinary weld below.
        if (figure && m_orderOutput && oxApp) {
            const QString name = figure->objectName();
            const QString path = oxApp->getContentMgr()->getAbsolutePath(
                QLatin1Char('/') + oxApp->getDataFolderName() + name + QLatin1Char('/') + name + QStringLiteral(".kym"), true);
            if (!path.isEmpty() && QFile::exists(path)) {
                welder = std::make_unique<OxFigureWelder>(figure, path, true, false, WeldStepsPerNode);
                if (!welder->orderFileProblem().isEmpty())
                    m_orderFileProblems << welder->orderFileProblem();
            }
        }
        if (!welder)
            welder = std::make_unique<OxFigureWelder>(node, m_ignoreInvisible, m_weldSeams, m_removeUnusedVertices, false,
                                                      lodLevel(node), -1, -1, WeldStepsPerNode);
    }
    if (welder->wasCancelled())
        throw Cancelled{};
    // switchMaterial() reads this table, so it has to belong to the node about to be written; each
    // weld replaces it.
    m_subdTexMap = welder->getSubdTexMap();
    return welder;
}

// Mode 3 uses a map made from the figure's name, mode 0 one made from the welded geometry, and the
// other modes the welder's map. The maps built here are temporaries that last until
// writeGeometry() returns, so it must not keep a reference to them.
void OxObjExporter::writeFigure(QTextStream& out, OxSkeleton* figure)
{
    const std::unique_ptr<OxFigureWelder> welder = weld(figure);
    writeObjectLine(out, figure->objectName());
    if (m_groupMode == 3)
        writeGeometry(out, welder->geometry(), welder->shape(), OxNodeGroupMap(figure->objectName()));
    else if (m_groupMode == 0)
        writeGeometry(out, welder->geometry(), welder->shape(), OxGeomGroupMap(welder->geometry()));
    else
        writeGeometry(out, welder->geometry(), welder->shape(), welder->groupMap());
}

// Mode 3 has no case of its own here: a node that is written alone then takes the welder's map, as
// in modes 1 and 2.
void OxObjExporter::writeNode(QTextStream& out, OxNode* node)
{
    const std::unique_ptr<OxFigureWelder> welder = weld(node);
    writeObjectLine(out, node->objectName());
    if (m_groupMode == 0)
        writeGeometry(out, welder->geometry(), welder->shape(), OxGeomGroupMap(welder->geometry()));
    else
        writeGeometry(out, welder->geometry(), welder->shape(), welder->groupMap());
}

// With object statements off, the name still goes out, as an OBJ comment.
void OxObjExporter::writeObjectLine(QTextStream& out, const QString& name)
{
    out << "\n" << (m_writeObjects ? "o " : "# ") << name << "\n";
}

// Writes points, UVs and normals first, then the faces that index them, and finally moves the
// offsets on for the next node. Without a shape or a vertex mesh it writes nothing; a vertex mesh
// that is no OxPolyMesh gives its points and UVs but no faces.
void OxObjExporter::writeGeometry(QTextStream& out, OxGeometry* geometry, OxShape* shape, const OxGroupMap& groups)
{
    auto* mesh = qobject_cast<OxVertexMesh*>(geometry);
    if (!shape || !mesh)
        return;
    const OxMap* uvs = mesh->getUVs();
    auto* poly = qobject_cast<OxPolyMesh*>(mesh);
    // The leading qint64 makes the additions 64-bit, so the counts of a large mesh cannot overflow
    // an int.
    const qint64 faces = poly ? qint64(poly->getNumTris()) + poly->getNumQuads() + poly->getNumPolys() : 0;
    OxProgressSpan progress(StepsPerNode - WeldStepsPerNode, qint64(mesh->getNumVertices()) + (uvs ? uvs->getNumValues() : 0) +
                                                                 (poly ? poly->getNumNormals() : 0) + faces);
    // A false return from the span is taken as a cancel. Throwing unwinds through the caller,
    // which also destroys its welder.
    const auto advance = [&progress] {
        if (!progress.advance())
            throw Cancelled{};
    };
    for (int v = 0; v < mesh->getNumVertices(); ++v) {
        // A copy is converted, so the mesh keeps its own coordinates.
        OxVec3 p = mesh->getVerticesPtr()[v];
        m_axisConverter.convertOrientation(p);
        out << "v " << p.x << " " << p.y << " " << p.z << "\n";
        advance();
    }
    int uvCount = 0;
    // Any other map type leaves uvCount at 0, which also makes writeCorner() drop the texture
    // indexes.
    if (m_writeUVs && uvs && uvs->getType() == OxMap::Pnt2Map) {
        uvCount = uvs->getNumValues();
        for (int i = 0; i < uvCount; ++i) {
            out << "vt " << uvs->getPnt2ArrayPtr()[i].x << " " << uvs->getPnt2ArrayPtr()[i].y << "\n";
            advance();
        }
    }
    int normalCount = 0;
    if (poly && m_writeNormals) {
        // Normals turn with the axes but keep their length.
        const float scale = m_axisConverter.getScaleFactor();
        m_axisConverter.setScaleFactor(1.0f);
        normalCount = poly->getNumNormals();
        for (int n = 0; n < normalCount; ++n) {
            OxVec3 normal = poly->getNormalsPtr()[n];
            m_axisConverter.convertOrientation(normal);
            out << "vn " << normal.x << " " << normal.y << " " << normal.z << "\n";
            advance();
        }
        m_axisConverter.setScaleFactor(scale);
    }
    const bool hasUVs = uvCount > 0;
    // Material indexes belong to one shape, so the last index must not carry over. The value
    // differs from 0, so a first face with material 0 is still looked up.
    m_lastMaterial = 255;
    // This test has to come first: an OxSubDMesh passes as an OxPolyMesh too and would otherwise
    // be written from its triangle, quad and polygon arrays.
    if (auto* subd = qobject_cast<OxSubDMesh*>(poly)) {
        const QVector<OxSubDPatch> patches = subd->getPatches();
        for (int p = 0; p < patches.size(); ++p) {
            const OxSubDPatch& patch = patches.at(p);
            switchMaterial(out, patch.material, groups.getPatchGroup(p), shape);
            out << "f";
            // A patch that repeats its third vertex as the fourth is a triangle: 7 8 9 9 writes
            // three corners, 7 8 9 12 writes four.
            const int corners = patch.vertex[3] != patch.vertex[2] ? 4 : 3;
            for (int c = 0; c < corners; ++c)
                writeCorner(out, patch.vertex[c], patch.uv[c], patch.normal[c], hasUVs);
            out << "\n";
            advance();
        }
    } else if (poly) {
        // Triangles, quads and polygons are each numbered from 0 in arrays of their own, so each
        // kind needs its own group lookup.
        for (int t = 0; t < poly->getNumTris(); ++t) {
            const OxTriangle& tri = poly->getTrisPtr()[t];
            switchMaterial(out, tri.material, groups.getTriGroup(t), shape);
            out << "f";
            for (int c = 0; c < 3; ++c)
                writeCorner(out, tri.vertex[c], tri.uv[c], tri.normal[c], hasUVs);
            out << "\n";
            advance();
        }
        for (int q = 0; q < poly->getNumQuads(); ++q) {
            const OxQuad& quad = poly->getQuadsPtr()[q];
            switchMaterial(out, quad.material, groups.getQuadGroup(q), shape);
            out << "f";
            for (int c = 0; c < 4; ++c)
                writeCorner(out, quad.vertex[c], quad.uv[c], quad.normal[c], hasUVs);
            out << "\n";
            advance();
        }
        for (int p = 0; p < poly->getNumPolys(); ++p) {
            const OxPolygon& polygon = poly->getPolysPtr()[p];
            switchMaterial(out, polygon.material, groups.getPolyGroup(p), shape);
            out << "f";
            // A polygon is a run in three parallel corner arrays: `first` 10 and `count` 5 cover
            // entries 10 to 14.
            for (int c = polygon.first; c < polygon.first + polygon.count; ++c)
                writeCorner(out, poly->getPolyVerticesPtr()[c], poly->getPolyUVsPtr()[c], poly->getPolyNormalsPtr()[c], hasUVs);
            out << "\n";
            advance();
        }
    }
    // These move only after the faces, since writeCorner() adds the totals of the earlier nodes.
    // The UV and normal counts are those actually written, so they stay 0 when the lines were left
    // out.
    m_vertexOffset += mesh->getNumVertices();
    m_uvOffset += uvCount;
    m_normalOffset += normalCount;
}

// A corner without a UV of its own (or of a geometry that wrote no "vt" lines)
// is written without a texture index rather than one that names another
// node's coordinates.
void OxObjExporter::writeCorner(QTextStream& out, int vertex, int uv, int normal, bool hasUVs) const
{
    // OBJ indexes start at 1 and run through the whole file, while mesh indexes start at 0 for
    // each node: vertex 4 after 100 earlier vertices becomes 105.
    out << " " << vertex + m_vertexOffset + 1;
    const bool withUV = m_writeUVs && hasUVs && uv >= 0;
    const bool withNormal = m_writeNormals && normal >= 0;
    if (withUV)
        out << "/" << uv + m_uvOffset + 1;
    // Without a UV the middle field stays empty, giving "5//3" instead of "5/7/3".
    if (withNormal)
        out << (withUV ? "/" : "//") << normal + m_normalOffset + 1;
}

// Called ahead of each face; it writes lines only where the group or material name changes. The
// material is settled before the group because in mode 2 its name is the group name.
void OxObjExporter::switchMaterial(QTextStream& out, int material, const QString& group, OxShape* shape)
{
    const QString previous = m_currentMaterialName;
    // For this kind of shape the face's number is a position in m_subdTexMap, which holds the
    // shape's material index.
    if (shape->inherits("OxSubDShape"))
        // An entry the map lacks keeps the current material.
        material = material >= 0 && material < m_subdTexMap.getNum() ? m_subdTexMap[material] : m_lastMaterial;
    if (material != m_lastMaterial && material >= 0 && material < shape->getNumMaterials()) {
        m_lastMaterial = quint8(material);
        m_currentMaterialName = m_materials ? m_materials->getName(shape->getMaterial(material)) : QString();
    }
    const QString groupName = m_groupMode == 2 ? m_currentMaterialName : group;
    if (groupName != m_lastGroup) {
        m_lastGroup = groupName;
        out << "g " << groupName << "\n";
    }
    // Names are compared, not indexes, and the name carries over between nodes. A node that starts
    // with the material name last used therefore gets no new "usemtl" line.
    if (m_writeMaterialSwitches && m_currentMaterialName != previous)
        out << "usemtl " << m_currentMaterialName << "\n";
}
