/*
 * Works out the corner normals in one go inside the constructor; afterwards the object holds plain
 * arrays and no reference to the mesh. facetsOf flattens triangles, quads and polygons into one
 * numbered list, and smoothingGroupsOf labels the same numbers with face groups, so both must
 * count facets in the same order. The constructor then computes a normal per facet, collects the
 * facets around each vertex, and walks the corners to choose between the file's normal and an
 * average.
 */
#include "oxshadingnormals.h"

#include "oxfacegroup.h"
#include "oxpolymesh.h"

#include <QtMath>

OxShadingNormals::OxShadingNormals(const OxPolyMesh& mesh, float creaseAngle)
{
    const std::vector<FacetCorners> facets = facetsOf(mesh);
    const std::vector<int> groups = smoothingGroupsOf(mesh);
    const int numVertices = mesh.getNumVertices();
    const OxVec3* positions = mesh.getVerticesPtr();
    // Corners with an index outside the vertex array are left out of the sums but still get a
    // normal below, so m_firstCorner stays in step with the facet's corner count.
    auto validVertex = [numVertices](int v) { return v >= 0 && v < numVertices; };

    // Newell's method: each facet's area-weighted normal, also for non-planar
    // quads and polygons.
    std::vector<OxVec3> areaNormals(facets.size());
    m_facetNormals.resize(facets.size());
    for (size_t f = 0; f < facets.size(); ++f) {
        const FacetCorners& facet = facets[f];
        OxVec3 normal;
        for (int i = 0; i < facet.count; ++i) {
            const int a = facet.vertex[i];
            const int b = facet.vertex[(i + 1) % facet.count];
            if (!validVertex(a) || !validVertex(b))
                continue;
            const OxVec3& p = positions[a];
            const OxVec3& q = positions[b];
            // The sum over all edges is twice the facet's area in length: the unit square (0,0,0),
            // (1,0,0), (1,1,0), (0,1,0) gives (0,0,2).
            normal += OxVec3((p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y));
        }
        // The unscaled vector is kept so that large facets weigh more in the average; the unit one
        // serves the angle test.
        areaNormals[f] = normal;
        m_facetNormals[f] = normal.normalized();
    }

    // The facets around every vertex, in one array: vertex v's run from
    // aroundStart[v] to aroundStart[v + 1] (no allocation per vertex, as this
    // runs at every viewport redraw).
    std::vector<int> aroundStart(size_t(qMax(0, numVertices)) + 1, 0);
    // Counts are stored one slot up so that the running sum turns them into start offsets: 2, 1
    // and 3 facets are stored as 0,2,1,3 and become 0,2,3,6.
    for (const FacetCorners& facet : facets)
        for (int i = 0; i < facet.count; ++i)
            if (validVertex(facet.vertex[i]))
                ++aroundStart[size_t(facet.vertex[i]) + 1];
    for (size_t v = 1; v < aroundStart.size(); ++v)
        aroundStart[v] += aroundStart[v - 1];
    std::vector<int> around(size_t(aroundStart.back()));
    // A separate write position per vertex, because aroundStart must still hold the starts when
    // the corners are averaged.
    std::vector<int> filled(aroundStart.begin(), aroundStart.end() - 1);
    for (size_t f = 0; f < facets.size(); ++f)
        for (int i = 0; i < facets[f].count; ++i)
            if (validVertex(facets[f].vertex[i]))
                around[size_t(filled[size_t(facets[f].vertex[i])]++)] = int(f);

    // Angles are compared as cosines, where a smaller angle has the larger value. The small
    // allowance lets facets that meet exactly at the limit pass despite rounding: 60 degrees gives
    // 0.4999.
    const auto minCosineFor = [](float degrees) { return std::cos(qDegreesToRadians(degrees)) - 1e-4f; };
    const float givenMinCosine = minCosineFor(creaseAngle);
    const bool ownAngles = mesh.hasCreaseAngle();
    // The limit follows the material of the facet being shaded, so across an edge between two
    // materials one side may smooth while the other stays sharp.
    const auto minCosineOf = [&](int material) {
        return ownAngles ? minCosineFor(mesh.getCreaseAngle(material, creaseAngle)) : givenMinCosine;
    };
    const OxVec3* fileNormals = mesh.getNormalsPtr();
    const int numFileNormals = mesh.getNumNormals();
    m_firstCorner.reserve(facets.size() + 1);
    m_firstCorner.push_back(0);
    for (size_t f = 0; f < facets.size(); ++f) {
        const FacetCorners& facet = facets[f];
        const float minCosine = minCosineOf(facet.material);
        for (int i = 0; i < facet.count; ++i) {
            const int given = facet.normal ? facet.normal[i] : -1;
            if (given >= 0 && given < numFileNormals) {
                m_cornerNormals.push_back(fileNormals[given].normalized());
                continue;
            }
            OxVec3 sum;
            const int v = facet.vertex[i];
            if (validVertex(v))
                for (int k = aroundStart[size_t(v)]; k < aroundStart[size_t(v) + 1]; ++k) {
                    const size_t other = size_t(around[size_t(k)]);
                    // Facets in no group all carry -1 and therefore smooth with each other.
                    if (groups[other] == groups[f] && m_facetNormals[other].dot(m_facetNormals[f]) >= minCosine)
                        sum += areaNormals[other];
                }
            sum.normalize();
            // A sum that is zero, as for an invalid vertex or normals that cancel out, falls back
            // to the facet's own normal.
            m_cornerNormals.push_back(sum.lengthSquared() > 0.0f ? sum : m_facetNormals[f]);
        }
        // A triangle followed by a quad gives 0,3,7; the closing entry is why getNumFacets
        // subtracts one.
        m_firstCorner.push_back(int(m_cornerNormals.size()));
    }
}

// The entries point into the mesh's own arrays, so the list is usable only while the mesh stays
// unchanged.
std::vector<OxShadingNormals::FacetCorners> OxShadingNormals::facetsOf(const OxPolyMesh& mesh) const
{
    std::vector<FacetCorners> facets;
    facets.reserve(size_t(mesh.getNumFacets()));
    for (int i = 0; i < mesh.getNumTris(); ++i)
        facets.push_back({mesh.getTrisPtr()[i].vertex, mesh.getTrisPtr()[i].normal, 3, mesh.getTrisPtr()[i].material});
    for (int i = 0; i < mesh.getNumQuads(); ++i)
        facets.push_back({mesh.getQuadsPtr()[i].vertex, mesh.getQuadsPtr()[i].normal, 4, mesh.getQuadsPtr()[i].material});
    const int* polyNormals = mesh.getPolyNormalsPtr();
    for (int i = 0; i < mesh.getNumPolys(); ++i) {
        const OxPolygon& poly = mesh.getPolysPtr()[i];
        // A polygon's corners are a run of the shared arrays starting at `first`; without polygon
        // normals the null pointer makes the constructor compute them.
        facets.push_back({mesh.getPolyVerticesPtr() + poly.first, polyNormals ? polyNormals + poly.first : nullptr,
                          int(poly.count), poly.material});
    }
    return facets;
}

// Facets smooth together only within one face group: each facet counts as
// part of the first group that holds it (-1: none).
std::vector<int> OxShadingNormals::smoothingGroupsOf(const OxPolyMesh& mesh) const
{
    const int numTris = mesh.getNumTris();
    const int numQuads = mesh.getNumQuads();
    std::vector<int> groups(size_t(mesh.getNumFacets()), -1);
    auto claim = [&groups](int facet, int group) {
        if (facet >= 0 && size_t(facet) < groups.size() && groups[size_t(facet)] < 0)
            groups[size_t(facet)] = group;
    };
    for (int g = 0; g < mesh.getNumFaceGroups(); ++g) {
        const OxFaceGroup* group = mesh.getFaceGroup(g);
        // An index past the triangles becomes -1, which claim ignores; otherwise it would spill
        // into the quads' numbers. With 10 triangles and 4 quads, quad 2 is facet 12 and polygon 1
        // is facet 15.
        for (int tri : group->getTris())
            claim(tri < numTris ? tri : -1, g);
        for (int quad : group->getQuads())
            claim(quad < numQuads ? numTris + quad : -1, g);
        for (int poly : group->getPolys())
            claim(poly < mesh.getNumPolys() ? numTris + numQuads + poly : -1, g);
    }
    return groups;
}
