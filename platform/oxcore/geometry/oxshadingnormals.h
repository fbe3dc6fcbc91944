#pragma once

#include "oxcore_export.h"
#include "oxvec3.h"

#include <vector>

class OxPolyMesh;

// The shading normal of every facet corner of a mesh, worked out one way for
// the viewport and the renderer so both shade alike: a corner keeps the
// normal the file gave it; otherwise it takes the area-weighted average of
// the facets around its vertex that lie in the same face group and bend less
// than the crease angle from its own facet, so hard edges stay sharp.
// The crease angle is the mesh's own where it sets one (OxPolyMesh::
// getCreaseAngle, per material), else the one given here.
// Facets are numbered as the mesh lists them: triangles, quads, polygons.
class OXCORE_EXPORT OxShadingNormals {
public:
    static constexpr float kDefaultCreaseAngle = 60.0f; // degrees

    explicit OxShadingNormals(const OxPolyMesh& mesh, float creaseAngle = kDefaultCreaseAngle);

    int getNumFacets() const { return int(m_firstCorner.size()) - 1; }
    // The unit normals of facet `facet`'s corners, in corner order.
    const OxVec3* getFacetCorners(int facet) const { return &m_cornerNormals[size_t(m_firstCorner[size_t(facet)])]; }
    // The facet's own unit normal (zero for a degenerate facet).
    const OxVec3& getFacetNormal(int facet) const { return m_facetNormals[size_t(facet)]; }

private:
    struct FacetCorners {
        const int* vertex;
        const int* normal;
        int count;
        int material;
    };
    std::vector<FacetCorners> facetsOf(const OxPolyMesh& mesh) const;
    std::vector<int> smoothingGroupsOf(const OxPolyMesh& mesh) const;

    std::vector<int> m_firstCorner; // per facet, and one past the last
    std::vector<OxVec3> m_cornerNormals;
    std::vector<OxVec3> m_facetNormals;
};
