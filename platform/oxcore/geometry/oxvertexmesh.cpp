/*
 * Holds a mesh's vertex positions in one array, edits them in place, and saves and loads them as a
 * flat run of floats. The editing methods call markChanged() once they have touched the array, but
 * a write through the pointer from getVerticesPtr() does not, so that caller has to announce its
 * change. Sections other than the vertex one are passed on to OxGeometry.
 */
#include "oxvertexmesh.h"
#include "oxreaderror.h"

#include "oxfreshmemory.h"
#include "oxinfile.h"
#include "oxoutfile.h"

OxVertexMesh::OxVertexMesh() = default;

OxVertexMesh* OxVertexMesh::clone() const
{
    auto* copy = new OxVertexMesh;
    copy->copyVerticesFrom(*this);
    return copy;
}

void OxVertexMesh::copyVerticesFrom(const OxVertexMesh& other)
{
    setObjectName(other.objectName());
    m_vertices = other.m_vertices;
    copyUVSetsFrom(other);
}

void OxVertexMesh::setVertexArray(int count)
{
    // A negative count empties the array.
    OxFreshMemory::resize(m_vertices, qMax(0, count));
    markChanged();
}

void OxVertexMesh::setVertex(int index, const OxVec3& position)
{
    if (index < 0 || index >= m_vertices.size())
        return;
    m_vertices[index] = position;
    markChanged();
}

int OxVertexMesh::addVertex(const OxVec3& position)
{
    m_vertices.append(position);
    markChanged();
    return m_vertices.size() - 1;
}

void OxVertexMesh::removeVertices(const QVector<int>& indices)
{
    // Flags first, then one pass, so duplicates and out-of-range indices do no harm and the
    // survivors keep their order. Removing {1, 1, 9} from four vertices keeps 0, 2 and 3, which
    // become 0, 1 and 2.
    QVector<bool> remove(m_vertices.size(), false);
    for (int index : indices)
        if (index >= 0 && index < remove.size())
            remove[index] = true;
    QVector<OxVec3> kept;
    kept.reserve(m_vertices.size());
    for (int i = 0; i < m_vertices.size(); ++i)
        if (!remove.at(i))
            kept.append(m_vertices.at(i));
    m_vertices = kept;
    markChanged();
}

void OxVertexMesh::translate(const OxVec3& offset)
{
    for (OxVec3& vertex : m_vertices)
        vertex += offset;
    markChanged();
}

void OxVertexMesh::transform(const OxMatrix3& matrix)
{
    for (OxVec3& vertex : m_vertices)
        vertex = matrix * vertex;
    markChanged();
}

void OxVertexMesh::rotate(const OxQuat& rotation)
{
    for (OxVec3& vertex : m_vertices)
        vertex = rotation.multVec(vertex);
    markChanged();
}

OxBox3 OxVertexMesh::getBoundingBox() const
{
    OxBox3 box;
    for (const OxVec3& vertex : m_vertices)
        box.extend(vertex);
    return box;
}

void OxVertexMesh::save(OxOutFile* file)
{
    OxGeometry::save(file);
    file->startSection(SectionVertices);
    // The cast relies on OxVec3 being exactly three packed floats. The count is in floats, so 8
    // vertices write 24.
    file->writeFloats(reinterpret_cast<const float*>(m_vertices.constData()), m_vertices.size() * 3);
    file->endSection();
}

bool OxVertexMesh::loadSection(OxInFile* file, short id)
{
    if (id != SectionVertices)
        return OxGeometry::loadSection(file, id);
    const int count = file->readArraySize();
    // 24 floats make 8 vertices; 25 are refused before the array is touched.
    if (count % 3)
        throw OxReadError(QStringLiteral("The vertex array of %1 is incomplete").arg(getName()));
    m_vertices.resize(count / 3);
    file->readFloats(reinterpret_cast<float*>(m_vertices.data()), count);
    return true;
}
