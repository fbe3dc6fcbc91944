/*
 * Forwards each sink call to the mesh or the UV map, so vertices and texture coordinates keep the
 * order in which a generator emits them.
 */
#include "oxpolymeshsink.h"

#include "oxmap.h"
#include "oxpolymesh.h"

void OxPolyMeshSink::preSizeVertexArray(int count)
{
    m_mesh->preSizeVertexArray(count);
}

void OxPolyMeshSink::addVertex(float x, float y, float z)
{
    m_mesh->addVertex(OxVec3(x, y, z));
}

void OxPolyMeshSink::appendUV(float u, float v)
{
    m_uvs->appendPnt2Value(OxPnt2(u, v));
}

int OxPolyMeshSink::getNumUVs() const
{
    // Generators read this as the index the next appended UV will get.
    return m_uvs->getNumValues();
}

void OxPolyMeshSink::preSizeTris(int count)
{
    m_mesh->preSizeTris(count);
}

void OxPolyMeshSink::preSizeQuads(int count)
{
    m_mesh->preSizeQuads(count);
}

void OxPolyMeshSink::startFace()
{
    m_mesh->startFace();
}

void OxPolyMeshSink::addFaceEdge(int vertex, int uv)
{
    m_mesh->addFaceEdge(vertex, uv);
}

void OxPolyMeshSink::finishFace()
{
    m_mesh->finishFace();
}
