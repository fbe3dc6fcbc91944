/*
 * Walks a polygon or subdivision mesh as triangles and derives the counts that its declaration and
 * base mesh must agree on. Both constructors end in checkCorners(), which counts faces through
 * forEachTriangle(), the same walk that later delivers them. That function picks the polygon or
 * patch walk and filters the triangles on their way to the visitor. The mesh must not change in
 * between, or the stored counts no longer fit.
 */
#include "oxu3dmeshsource.h"

#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxsubdmesh.h"

namespace {

// The two triangles of a quad or patch.
constexpr int g_firstHalf[3] = {0, 1, 2};
// Both halves share the diagonal 0-2 and keep the facet's winding.
constexpr int g_secondHalf[3] = {0, 2, 3};

int uvValueCount(const OxPolyMesh& mesh)
{
    return mesh.getUVs() ? mesh.getUVs()->getNumValues() : 0;
}

} // namespace

OxU3DMeshSource::OxU3DMeshSource(const QByteArray& modelName, OxPolyMesh* mesh)
    : m_modelName(modelName), m_mesh(mesh), m_subdivision(false)
{
    checkCorners();
}

OxU3DMeshSource::OxU3DMeshSource(const QByteArray& modelName, OxSubDMesh* mesh)
    : m_modelName(modelName), m_mesh(mesh), m_subdivision(true)
{
    checkCorners();
}

quint32 OxU3DMeshSource::positionCount() const
{
    return quint32(m_mesh->getNumVertices());
}

quint32 OxU3DMeshSource::textureLayerCount() const
{
    return !m_subdivision && m_uvCount > 0 ? 1 : 0;
}

quint32 OxU3DMeshSource::shadingCount() const
{
    // Patch triangles keep the default shading 0, so one shading is enough for a subdivision mesh.
    return m_subdivision ? 1 : quint32(m_mesh->getNumMaterialGroups());
}

// Indices are coded against their table's size: a normal index outside the
// normals drops the normals of the whole mesh, a missing texture coordinate
// takes the first one and a face on a vertex the mesh lacks is left out. The
// face count is that of the faces written: two per quad or patch, n - 2 per
// polygon of n corners.
void OxU3DMeshSource::checkCorners()
{
    m_normalCount = quint32(m_mesh->getNumNormals());
    // Has to be set before the walk below, which checks texture coordinate indices against it.
    m_uvCount = quint32(uvValueCount(*m_mesh));
    bool normalsComplete = m_normalCount > 0;
    m_faceCount = 0;
    // Triangles dropped for a bad position do not get here, so they neither count nor affect the
    // normals.
    forEachTriangle([&](const OxU3DTriangle& triangle) {
        ++m_faceCount;
        for (int n : triangle.normal)
            normalsComplete = normalsComplete && n >= 0 && quint32(n) < m_normalCount;
    });
    m_excludeNormals = !normalsComplete;
}

void OxU3DMeshSource::forEachTriangle(const std::function<void(const OxU3DTriangle&)>& visit) const
{
    const quint32 positions = positionCount();
    const quint32 uvs = m_uvCount;
    // Taken by value, as the indices are corrected in the copy.
    auto checked = [positions, uvs, &visit](OxU3DTriangle triangle) {
        // With 10 values, index 12 or -1 becomes 0; without any, all corners get 0.
        for (int& uv : triangle.uv)
            uv = uv >= 0 && quint32(uv) < uvs ? uv : 0;
        for (int p : triangle.position)
            if (p < 0 || quint32(p) >= positions)
                return;
        visit(triangle);
    };
    if (m_subdivision)
        forEachPatchTriangle(checked);
    else
        forEachPolyTriangle(checked);
}

void OxU3DMeshSource::forEachPolyTriangle(const std::function<void(const OxU3DTriangle&)>& visit) const
{
    const OxPolyMesh& mesh = *m_mesh;
    auto add = [&visit](quint8 material, const int* vertex, const int* uv, const int* normal, int a, int b, int c) {
        OxU3DTriangle triangle;
        triangle.shading = material;
        const int corners[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            triangle.position[i] = vertex[corners[i]];
            triangle.uv[i] = uv[corners[i]];
            triangle.normal[i] = normal[corners[i]];
        }
        visit(triangle);
    };
    for (int t = 0; t < mesh.getNumTris(); ++t) {
        const OxTriangle& tri = mesh.getTrisPtr()[t];
        add(tri.material, tri.vertex, tri.uv, tri.normal, 0, 1, 2);
    }
    for (int q = 0; q < mesh.getNumQuads(); ++q) {
        const OxQuad& quad = mesh.getQuadsPtr()[q];
        for (const int* corners : {g_firstHalf, g_secondHalf})
            add(quad.material, quad.vertex, quad.uv, quad.normal, corners[0], corners[1], corners[2]);
    }
    for (int p = 0; p < mesh.getNumPolys(); ++p) {
        const OxPolygon& polygon = mesh.getPolysPtr()[p];
        const int first = polygon.first;
        // A polygon of 5 corners gives (0,1,2), (0,2,3) and (0,3,4); one with fewer than 3 gives
        // nothing.
        for (int j = 2; j < polygon.count; ++j)
            add(polygon.material, mesh.getPolyVerticesPtr() + first, mesh.getPolyUVsPtr() + first,
                mesh.getPolyNormalsPtr() + first, 0, j - 1, j);
    }
}

void OxU3DMeshSource::forEachPatchTriangle(const std::function<void(const OxU3DTriangle&)>& visit) const
{
    // The cast holds because m_subdivision is set only by the constructor that takes an
    // OxSubDMesh.
    const QVector<OxSubDPatch> patches = static_cast<const OxSubDMesh&>(*m_mesh).getPatches();
    for (const OxSubDPatch& patch : patches) {
        for (const int* corners : {g_firstHalf, g_secondHalf}) {
            // The texture coordinate indices are left at 0, matching a texture layer count of 0.
            OxU3DTriangle triangle;
            for (int i = 0; i < 3; ++i) {
                triangle.position[i] = patch.vertex[corners[i]];
                triangle.normal[i] = patch.normal[corners[i]];
            }
            visit(triangle);
        }
    }
}
