/*
 * Writes a mesh's topology, not its vertex positions, to a compact binary map, and reads back just
 * the header of such a map. save streams the header, then the facets by kind, then the face
 * groups, whose facet numbers rely on that same order of kinds. The two static functions need no
 * mesh: one compares file times to decide whether a map is due, the other checks the magic and
 * returns the two counts.
 */
#include "oxgeommapper.h"

#include "oxpolymesh.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr char kGeomMapMagic[4] = {'K', 'Y', 'M', '1'};
}

bool OxGeomMapper::save(const QString& mapPath, bool createFolders) const
{
    if (!m_mesh)
        return false;
    if (createFolders && !QDir().mkpath(QFileInfo(mapPath).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves an existing map as it was.
    QSaveFile file(mapPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    // QDataStream is big-endian by default, so writer and reader must both set this.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kGeomMapMagic, 4);
    out << quint32(m_mesh->getNumVertices()) << quint32(m_mesh->getNumFacets());
    auto writeFacet = [&out](const int* vertices, int corners) {
        out << quint8(corners);
        for (int c = 0; c < corners; ++c)
            out << quint32(vertices[c]);
    };
    for (int t = 0; t < m_mesh->getNumTris(); ++t)
        writeFacet(m_mesh->getTrisPtr()[t].vertex, 3);
    for (int q = 0; q < m_mesh->getNumQuads(); ++q)
        writeFacet(m_mesh->getQuadsPtr()[q].vertex, 4);
    for (int p = 0; p < m_mesh->getNumPolys(); ++p) {
        const OxPolygon& polygon = m_mesh->getPolysPtr()[p];
        writeFacet(m_mesh->getPolyVerticesPtr() + polygon.first, polygon.count);
    }
    out << quint32(m_mesh->getNumFaceGroups());
    // Groups number facets within their kind, the file across all kinds. With 10 triangles and 4
    // quads, quad 1 is written as 11 and polygon 0 as 14.
    const int quadBase = m_mesh->getNumTris();
    const int polyBase = quadBase + m_mesh->getNumQuads();
    for (int g = 0; g < m_mesh->getNumFaceGroups(); ++g) {
        const OxFaceGroup* group = m_mesh->getFaceGroup(g);
        const QByteArray name = group->getName().toUtf8();
        out << quint32(name.size());
        out.writeRawData(name.constData(), name.size());
        out << quint32(group->getNumFacets());
        for (int t : group->getTris())
            out << quint32(t);
        for (int q : group->getQuads())
            out << quint32(quadBase + q);
        for (int p : group->getPolys())
            out << quint32(polyBase + p);
    }
    return out.status() == QDataStream::Ok && file.commit();
}

bool OxGeomMapper::shouldWrite(const QString& mapPath, const QString& geometryPath)
{
    const QFileInfo map(mapPath);
    return !map.exists() || map.lastModified() < QFileInfo(geometryPath).lastModified();
}

bool OxGeomMapper::readCounts(const QString& mapPath, int& vertices, int& facets)
{
    QFile file(mapPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    char magic[4];
    quint32 vertexCount = 0;
    quint32 facetCount = 0;
    if (in.readRawData(magic, 4) != 4 || memcmp(magic, kGeomMapMagic, 4) != 0)
        return false;
    in >> vertexCount >> facetCount;
    // The outputs are assigned only after this check, so a truncated header leaves the caller's
    // values untouched.
    if (in.status() != QDataStream::Ok)
        return false;
    vertices = int(vertexCount);
    facets = int(facetCount);
    return true;
}
