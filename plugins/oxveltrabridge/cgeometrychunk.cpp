/*
 * Turns a mesh into a flat run of triangles and builds a mesh from such a run. The constructor
 * walks the mesh to fix the counts and the byte size, and write walks it again with the same
 * visitor, so the mesh and the patch table must stay alive and unchanged between the two. Polygon
 * and subdivision meshes differ in how triangles are found and lengths are scaled, and share the
 * rest of the layout. Reading takes coordinates as they come, into a mesh the chunk owns until
 * takeGeometry.
 */
#include "cgeometrychunk.h"

#include "cchunkcursor.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxpolymesh.h"
#include "oxshape.h"
#include "oxsubdmesh.h"
#include "oxsubdshape.h"

#include <cmath>

namespace CBridgeData {

namespace {
// Sizes in the chunk: a point is three doubles, a UV two doubles, and a triangle its material plus
// three corners of three ints, 4 + 3 * 12 = 40.
constexpr qint64 pointBytes = 24;
constexpr qint64 uvBytes = 16;
constexpr qint64 triangleBytes = 40;

int uvCountOf(const OxPolyMesh& mesh)
{
    const OxMap* uvs = mesh.getUVs();
    return uvs && uvs->getType() == OxMap::Pnt2Map ? uvs->getNumValues() : 0;
}

// A coordinate from the Veltra application; anything but a finite number
// would spoil every bounding box the mesh takes part in.
float finite(double value)
{
    // The limit also keeps the value within the range of float, about 3.4e38, so the cast below is
    // defined.
    if (!std::isfinite(value) || std::fabs(value) > 1e30)
        throw CChunkError{"a coordinate that is not a finite number"};
    return float(value);
}
void readVectors(CChunkCursor& cursor, OxVec3* into, int count)
{
    for (int i = 0; i < count; ++i) {
        into[i].x = finite(cursor.readDouble());
        into[i].y = finite(cursor.readDouble());
        into[i].z = finite(cursor.readDouble());
    }
}
} // namespace

CGeometryChunk::CGeometryChunk(OxPolyMesh* geometry, OxShape* shape, const OxTArray<int>* patchMaterials)
    : CDummyChunk(chunkTag), m_shape(shape), m_geometry(geometry), m_patchMaterials(patchMaterials)
{
    if (!geometry)
        return;
    m_vertexCount = geometry->getNumVertices();
    m_normalCount = geometry->getNumNormals();
    m_uvCount = uvCountOf(*geometry);
    // The names are filled in before the triangles are counted, because the polygon walk takes its
    // material numbers from this list: without a shape, a polygon mesh yields no triangles. The
    // patch walk does not use the list, so a subdivision mesh without names keeps its triangles.
    const bool namedMaterials = shape && (!isSubdivision() || qobject_cast<OxSubDShape*>(shape));
    for (int m = 0; namedMaterials && m < shape->getNumMaterials(); ++m) {
        const OxMaterial* material = shape->getMaterial(m);
        m_materialNames.append(material ? material->getLabel().toLatin1() : QByteArray());
    }
    // Only the triangles written are counted: the peer reads F of them.
    forEachTriangle([this](int, const Corner*) { ++m_faceCount; });
    qint64 names = 0;
    for (const QByteArray& name : qAsConst(m_materialNames))
        names += 4 + name.size();
    // The 20 bytes are five counts: vertices, normals, UVs, triangles and names. One quad with 4
    // vertices, 1 normal, 4 UVs and a material labelled Skin gives 8 + 20 + 8 + 24 * 5 + 16 * 4 +
    // 40 * 2 = 300.
    m_size = qint32(headerSize + 20 + names + pointBytes * (m_vertexCount + m_normalCount) + uvBytes * m_uvCount +
                    triangleBytes * m_faceCount);
}

CGeometryChunk::~CGeometryChunk() = default;

bool CGeometryChunk::isSubdivision() const
{
    return qobject_cast<const OxSubDMesh*>(m_geometry) != nullptr;
}

template <typename Visit> void CGeometryChunk::forEachTriangle(Visit&& visit) const
{
    if (!m_geometry)
        return;
    if (isSubdivision())
        forEachPatchTriangle(visit);
    else
        forEachPolyTriangle(visit);
}

// One pass over the facets per material puts the triangles in material order; within a material
// come triangles, then quads, then polygons. A facet whose material has no entry in
// m_materialNames is passed over, both when counting and when writing.
template <typename Visit> void CGeometryChunk::forEachPolyTriangle(Visit&& visit) const
{
    const OxPolyMesh& mesh = *m_geometry;
    const OxTriangle* tris = mesh.getTrisPtr();
    const OxQuad* quads = mesh.getQuadsPtr();
    const OxPolygon* polys = mesh.getPolysPtr();
    const auto corner = [](const auto& facet, int c) { return Corner{facet.vertex[c], facet.normal[c], facet.uv[c]}; };
    for (int m = 0; m < m_materialNames.size(); ++m) {
        for (int t = 0; t < mesh.getNumTris(); ++t)
            if (tris[t].material == m) {
                const Corner corners[3] = {corner(tris[t], 0), corner(tris[t], 1), corner(tris[t], 2)};
                visit(m, corners);
            }
        for (int q = 0; q < mesh.getNumQuads(); ++q)
            if (quads[q].material == m) {
                const Corner first[3] = {corner(quads[q], 0), corner(quads[q], 1), corner(quads[q], 2)};
                const Corner second[3] = {corner(quads[q], 0), corner(quads[q], 2), corner(quads[q], 3)};
                visit(m, first);
                visit(m, second);
            }
        for (int p = 0; p < mesh.getNumPolys(); ++p) {
            const OxPolygon& polygon = polys[p];
            if (polygon.material != m)
                continue;
            const auto polyCorner = [&](int c) {
                const int at = polygon.first + c;
                return Corner{mesh.getPolyVerticesPtr()[at], mesh.getPolyNormalsPtr()[at], mesh.getPolyUVsPtr()[at]};
            };
            // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three corners
            // give none.
            for (int k = 1; k + 1 < polygon.count; ++k) {
                const Corner fan[3] = {polyCorner(0), polyCorner(k), polyCorner(k + 1)};
                visit(m, fan);
            }
        }
    }
}

template <typename Visit> void CGeometryChunk::forEachPatchTriangle(Visit&& visit) const
{
    const QVector<OxSubDPatch> patches = static_cast<const OxSubDMesh*>(m_geometry)->getPatches();
    for (const OxSubDPatch& patch : patches) {
        const auto corner = [&](int c) { return Corner{patch.vertex[c], patch.normal[c], patch.uv[c]}; };
        const Corner first[3] = {corner(0), corner(1), corner(2)};
        const Corner second[3] = {corner(0), corner(2), corner(3)};
        const int material = patchMaterial(patch.material);
        visit(material, first);
        visit(material, second);
    }
}

// A welded patch's material number indexes the welder's table of the shape's materials.
int CGeometryChunk::patchMaterial(int number) const
{
    if (!m_patchMaterials || number >= m_patchMaterials->getNum())
        return number;
    return (*m_patchMaterials)[number];
}

// The fields written here have to match the sum in the constructor, since the header with that
// size goes out before them.
qint64 CGeometryChunk::write(CChunkCursor& cursor)
{
    const uchar* start = cursor.position();
    CDummyChunk::write(cursor);
    writePoints(cursor);
    cursor.writeInt(m_faceCount);
    cursor.writeInt(m_materialNames.size());
    for (const QByteArray& name : qAsConst(m_materialNames))
        cursor.writeString(name);
    forEachTriangle([&cursor](int material, const Corner* corners) {
        cursor.writeInt(material);
        for (int c = 0; c < 3; ++c) {
            cursor.writeInt(corners[c].vertex);
            cursor.writeInt(corners[c].normal);
            cursor.writeInt(corners[c].uv);
        }
    });
    return cursor.position() - start;
}

void CGeometryChunk::writePoints(CChunkCursor& cursor) const
{
    const bool subdivision = isSubdivision();
    // A subdivision mesh is scaled in single precision, as its peer expects.
    const auto scaled = [subdivision](float value) {
        // A coordinate of 204.8 becomes about 10 either way, but the two paths can differ in the
        // last digits.
        return subdivision ? double(value / subdivisionUnit) : double(value) * toVeltra;
    };
    cursor.writeInt(m_vertexCount);
    const OxVec3* vertices = m_geometry ? m_geometry->getVerticesPtr() : nullptr;
    for (int v = 0; v < m_vertexCount; ++v) {
        cursor.writeDouble(scaled(vertices[v].x));
        cursor.writeDouble(scaled(vertices[v].y));
        cursor.writeDouble(scaled(-vertices[v].z));
    }
    // Normals are directions, so they are mirrored in z like the vertices but not scaled.
    cursor.writeInt(m_normalCount);
    const OxVec3* normals = m_geometry ? m_geometry->getNormalsPtr() : nullptr;
    for (int n = 0; n < m_normalCount; ++n) {
        cursor.writeDouble(normals[n].x);
        cursor.writeDouble(normals[n].y);
        cursor.writeDouble(-normals[n].z);
    }
    cursor.writeInt(m_uvCount);
    const OxPnt2* uvs = m_uvCount > 0 ? m_geometry->getUVs()->getPnt2ArrayPtr() : nullptr;
    for (int i = 0; i < m_uvCount; ++i) {
        cursor.writeDouble(uvs[i].x);
        cursor.writeDouble(-uvs[i].y);
    }
}

qint64 CGeometryChunk::read(CChunkCursor& cursor)
{
    const uchar* start = cursor.position();
    CDummyChunk::read(cursor);
    // A header without a body is accepted and leaves the geometry as it was; on a new chunk
    // takeGeometry then gives null.
    if (m_size == headerSize)
        return headerSize;
    m_ownedGeometry.reset();
    m_geometry = nullptr;
    // The mesh stays local until it is complete, so a CChunkError on the way frees it and leaves
    // the chunk without geometry.
    auto mesh = std::make_unique<OxPolyMesh>();
    mesh->beginEdit(true);
    readPoints(cursor, *mesh);
    m_faceCount = cursor.readCount(triangleBytes);
    readTriangles(cursor, *mesh, m_faceCount);
    mesh->finishEdit();
    m_ownedGeometry = std::move(mesh);
    m_geometry = m_ownedGeometry.get();
    return cursor.position() - start;
}

void CGeometryChunk::readPoints(CChunkCursor& cursor, OxPolyMesh& mesh)
{
    m_vertexCount = cursor.readCount(pointBytes);
    mesh.setVertexArray(m_vertexCount);
    readVectors(cursor, mesh.getVerticesPtr(), m_vertexCount);
    m_normalCount = cursor.readCount(pointBytes);
    mesh.setNormalArray(m_normalCount);
    readVectors(cursor, mesh.getNormalsPtr(), m_normalCount);
    m_uvCount = cursor.readCount(uvBytes);
    if (m_uvCount == 0)
        return;
    auto uvs = std::make_unique<OxMap>(OxMap::Pnt2Map);
    for (int i = 0; i < m_uvCount; ++i) {
        // u is read in its own statement because the order in which call arguments are evaluated
        // is not fixed.
        const float u = finite(cursor.readDouble());
        uvs->appendPnt2Value(OxPnt2(u, finite(cursor.readDouble())));
    }
    // The map is released only now, so an error while its values are read still frees it.
    mesh.setUVList(uvs.release());
}

void CGeometryChunk::readTriangles(CChunkCursor& cursor, OxPolyMesh& mesh, int faces) const
{
    for (int f = 0; f < faces; ++f) {
        const qint32 material = cursor.readInt();
        if (material < 0 || material > maxMaterialIndex)
            throw CChunkError{"a material index out of range"};
        int vertices[3], uvs[3];
        for (int c = 0; c < 3; ++c) {
            vertices[c] = cursor.readInt();
            // The normal index is passed over; the face is built from vertex and UV indexes alone.
            cursor.skip(4);
            uvs[c] = cursor.readInt();
            if (vertices[c] < 0 || vertices[c] >= m_vertexCount)
                throw CChunkError{"a vertex index out of range"};
            // Without UVs the index means nothing; with them -1 is "none".
            if (m_uvCount == 0)
                uvs[c] = -1;
            else if (uvs[c] < -1 || uvs[c] >= m_uvCount)
                throw CChunkError{"a UV index out of range"};
        }
        // All three corners have been checked by now, so a bad index never leaves a face half
        // built.
        mesh.activateMaterial(material);
        mesh.startFace();
        for (int c = 0; c < 3; ++c)
            mesh.addFaceEdge(vertices[c], uvs[c]);
        mesh.finishFace();
    }
}

// Both pointers let go, so the chunk keeps no reference to a mesh it no longer owns. The result is
// null when no mesh was read.
OxPolyMesh* CGeometryChunk::takeGeometry()
{
    m_geometry = nullptr;
    return m_ownedGeometry.release();
}

} // namespace CBridgeData
