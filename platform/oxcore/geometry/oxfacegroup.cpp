/*
 * Collects a group's distinct vertices by looking its facet numbers up in `mesh`, which must be
 * the mesh they index.
 */
#include "oxfacegroup.h"

#include "oxpolymesh.h"

void OxFaceGroup::getVertices(const OxPolyMesh& mesh, OxTSortedArray<int>& vertices) const
{
    // Vertices already in the array stay, so calls for several groups gather their union.
    auto addOnce = [&vertices](int v) {
        if (vertices.find(v) < 0)
            vertices.add(v);
    };
    for (int t : m_tris)
        for (int v : mesh.getTrisPtr()[t].vertex)
            addOnce(v);
    for (int q : m_quads)
        for (int v : mesh.getQuadsPtr()[q].vertex)
            addOnce(v);
    for (int p : m_polys) {
        const OxPolygon& polygon = mesh.getPolysPtr()[p];
        for (int c = 0; c < polygon.count; ++c)
            addOnce(mesh.getPolyVerticesPtr()[polygon.first + c]);
    }
}
