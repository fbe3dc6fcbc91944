/*
 * Supplies normals and texture coordinates for facet corners that lack a valid index. The first
 * such corner makes the fallback values go into the accumulator, and the start index kept in the
 * object serves the later ones.
 */
#include "oxcolladacornerindices.h"

#include "oxpolymesh.h"

#include <vector>

namespace {

// Newell's normal of one facet, scaled by its area.
void addFacetNormal(const OxVec3* positions, const int* vertices, int count, std::vector<OxVec3>& normals)
{
    // For the unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0) the sum is (0, 0, 2): twice the area,
    // so larger facets weigh more in a shared vertex.
    OxVec3 normal;
    for (int i = 0; i < count; ++i) {
        const OxVec3& a = positions[vertices[i]];
        const OxVec3& b = positions[vertices[i + 1 < count ? i + 1 : 0]];
        normal += OxVec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    for (int i = 0; i < count; ++i)
        normals[size_t(vertices[i])] += normal;
}

} // namespace

void OxColladaCornerIndices::addDefaultUV()
{
    m_defaultUV = m_accumulator->AddUV(0.0f, 0.0f);
}

void OxColladaCornerIndices::addVertexNormals()
{
    // One entry per vertex, even for those that no facet uses, because normal() finds an entry by
    // adding the vertex number.
    std::vector<OxVec3> normals(size_t(m_mesh.getNumVertices()));
    const OxVec3* positions = m_mesh.getVerticesPtr();
    for (int i = 0; i < m_mesh.getNumTris(); ++i)
        addFacetNormal(positions, m_mesh.getTrisPtr()[i].vertex, 3, normals);
    for (int i = 0; i < m_mesh.getNumQuads(); ++i)
        addFacetNormal(positions, m_mesh.getQuadsPtr()[i].vertex, 4, normals);
    for (int i = 0; i < m_mesh.getNumPolys(); ++i) {
        const OxPolygon& polygon = m_mesh.getPolysPtr()[i];
        addFacetNormal(positions, m_mesh.getPolyVerticesPtr() + polygon.first, polygon.count, normals);
    }
    // The normals written so far, then the vertices', handed over at once.
    const int written = m_accumulator->GetNormalCount();
    const float* own = m_accumulator->GetNormals();
    std::vector<float> xyz(own, own + 3 * size_t(written));
    xyz.reserve(xyz.size() + 3 * normals.size());
    for (OxVec3& normal : normals) {
        normal.normalize();
        xyz.insert(xyz.end(), {normal.x, normal.y, normal.z});
    }
    // With 10 normals written before, vertex 4 gets index 14.
    m_firstVertexNormal = written;
    m_accumulator->SetNormals(int(xyz.size() / 3), xyz.data());
}
