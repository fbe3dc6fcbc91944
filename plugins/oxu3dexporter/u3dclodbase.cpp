/*
 * Writes a whole mesh as one block: counts, then positions, normals and texture coordinates as
 * plain floats, then the faces as compressed indices. The mesh source supplies the counts and
 * triangles, and a subclass settles only how the second texture coordinate is stored.
 */
#include "u3dclodbase.h"

#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxu3dmeshsource.h"
#include "u3dbitstream.h"
#include "u3dcontextmanager.h"

namespace {

// An adaptive context, so shading numbers that repeat get cheaper as faces are written.
constexpr quint32 g_shadingContext = 1;

void writeZUp(U3DBitStream& stream, const OxVec3* points, int count)
{
    for (int i = 0; i < count; ++i) {
        stream.writeF32(points[i].x);
        stream.writeF32(-points[i].z);
        stream.writeF32(points[i].y);
    }
}

} // namespace

U3DClodBase::U3DClodBase(const U3DString& name, std::unique_ptr<OxU3DMeshSource> source)
    : U3DBlock(blockType), m_name(name), m_source(std::move(source))
{
}

U3DClodBase::~U3DClodBase() = default;

int U3DClodBase::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    stream.writeU32(0);
    // The two zeros stand where the mesh declaration has its diffuse and specular colour counts.
    for (quint32 count :
         {m_source->faceCount(), m_source->positionCount(), m_source->normalCount(), 0u, 0u, m_source->textureCoordinateCount()})
        stream.writeU32(count);
    const OxPolyMesh& mesh = m_source->mesh();
    writeZUp(stream, mesh.getVerticesPtr(), mesh.getNumVertices());
    writeZUp(stream, mesh.getNormalsPtr(), int(m_source->normalCount()));
    const OxMap* uvs = mesh.getUVs();
    // Each coordinate takes four floats, the last two zero. `uvs` is touched only when the count
    // is above zero.
    for (quint32 i = 0; i < m_source->textureCoordinateCount(); ++i) {
        const OxPnt2& uv = uvs->getPnt2ArrayPtr()[i];
        for (float value : {uv.x, writtenV(uv.y), 0.0f, 0.0f})
            stream.writeF32(value);
    }
    m_source->forEachTriangle([&](const OxU3DTriangle& triangle) { writeFace(stream, triangle); });
    return 0;
}

void U3DClodBase::writeFace(U3DBitStream& stream, const OxU3DTriangle& triangle) const
{
    // Adding the count to the first static context gives a range of exactly the valid indices: 8
    // positions give context 1032, which codes 0 to 7.
    const quint32 positions = U3DContextManager::staticFirst + m_source->positionCount();
    const quint32 normals = U3DContextManager::staticFirst + m_source->normalCount();
    const quint32 coordinates = U3DContextManager::staticFirst + m_source->textureCoordinateCount();
    stream.writeCompressedU32(g_shadingContext, triangle.shading);
    for (int corner = 0; corner < 3; ++corner) {
        stream.writeCompressedU32(positions, quint32(triangle.position[corner]));
        if (!m_source->excludeNormals())
            stream.writeCompressedU32(normals, quint32(triangle.normal[corner]));
        // Every layer uses the same coordinates, so the index is repeated per layer, and a mesh
        // without layers writes none.
        for (quint32 layer = 0; layer < m_source->textureLayerCount(); ++layer)
            stream.writeCompressedU32(coordinates, quint32(triangle.uv[corner]));
    }
}
