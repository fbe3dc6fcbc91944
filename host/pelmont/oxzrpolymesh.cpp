/*
 * Hands out the core mesh's arrays as float pointers and builds a new polygon wrapper for each
 * face asked for. The array getters only recast the core's pointers and copy nothing, while the
 * face getters copy the indices of one face into its wrapper. Triangles, quads and general
 * polygons are separate lists, each with its own count and index range.
 */
#include "oxzrpolymesh.h"

#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxzrcreate.h"
#include "oxzrinterfacename.h"
#include "oxzrpolygon.h"

OxZRPolyMesh::OxZRPolyMesh(OxPolyMesh* mesh) : m_mesh(mesh) {}

int OxZRPolyMesh::getNumVertices()
{
    return m_mesh->getNumVertices();
}

float* OxZRPolyMesh::getVertices()
{
    return reinterpret_cast<float*>(m_mesh->getVerticesPtr());
}

float* OxZRPolyMesh::getNormals()
{
    return reinterpret_cast<float*>(m_mesh->getNormalsPtr());
}

// A mesh without a UV set has no points to give.
float* OxZRPolyMesh::getUVs()
{
    OxMap* uvs = m_mesh->getUVs();
    return uvs ? reinterpret_cast<float*>(uvs->getPnt2ArrayPtr()) : nullptr;
}

int OxZRPolyMesh::getNumTriangles()
{
    return m_mesh->getNumTris();
}

IOxZRPolygon* OxZRPolyMesh::getTriangle(int index)
{
    // The index is checked before the face array is touched, and a failed check gives null.
    if (!oxZRInRange(index, m_mesh->getNumTris()))
        return nullptr;
    const OxTriangle& face = m_mesh->getTrisPtr()[index];
    return oxZRCreate<OxZRPolygon>(face.vertex, face.uv, 3, int(face.material));
}

int OxZRPolyMesh::getNumQuads()
{
    return m_mesh->getNumQuads();
}

IOxZRPolygon* OxZRPolyMesh::getQuad(int index)
{
    if (!oxZRInRange(index, m_mesh->getNumQuads()))
        return nullptr;
    const OxQuad& face = m_mesh->getQuadsPtr()[index];
    return oxZRCreate<OxZRPolygon>(face.vertex, face.uv, 4, int(face.material));
}

int OxZRPolyMesh::getNumPolygons()
{
    return m_mesh->getNumPolys();
}

IOxZRPolygon* OxZRPolyMesh::getPolygon(int index)
{
    if (!oxZRInRange(index, m_mesh->getNumPolys()))
        return nullptr;
    const OxPolygon& face = m_mesh->getPolysPtr()[index];
    // Polygons of varying size share flat vertex and UV arrays, with `first` as the offset into
    // both: first 10 and count 5 read entries 10 to 14 of each.
    return oxZRCreate<OxZRPolygon>(m_mesh->getPolyVerticesPtr() + face.first, m_mesh->getPolyUVsPtr() + face.first,
                                   int(face.count), int(face.material));
}

void OxZRPolyMesh::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRPolyMesh"))
        *out = static_cast<IOxZRPolyMesh*>(this);
}
