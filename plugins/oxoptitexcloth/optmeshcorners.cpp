/*
 * Walks a mesh's facets corner by corner, and reads and writes UV values for those corners in
 * plain and per-vertex maps.
 */
#include "optmeshcorners.h"

#include "oxpolymesh.h"
#include "oxvertexmap.h"

void forEachCorner(const OxPolyMesh& mesh, const std::function<void(const OptMeshCorner&)>& visit)
{
    int facet = 0;
    // facet runs on across the three loops while i restarts: after two triangles and one quad, the
    // first polygon has facet 3 and kind index 0.
    for (int i = 0; i < mesh.getNumTris(); ++i, ++facet) {
        const OxTriangle& t = mesh.getTrisPtr()[i];
        for (int c = 0; c < 3; ++c)
            visit({t.vertex[c], t.uv[c], facet, i, 0, t.material});
    }
    for (int i = 0; i < mesh.getNumQuads(); ++i, ++facet) {
        const OxQuad& q = mesh.getQuadsPtr()[i];
        for (int c = 0; c < 4; ++c)
            visit({q.vertex[c], q.uv[c], facet, i, 1, q.material});
    }
    for (int i = 0; i < mesh.getNumPolys(); ++i, ++facet) {
        const OxPolygon& p = mesh.getPolysPtr()[i];
        // Polygons share one vertex and one UV array; first and count mark out each one's stretch.
        for (int c = p.first; c < p.first + p.count; ++c)
            visit({mesh.getPolyVerticesPtr()[c], mesh.getPolyUVsPtr()[c], facet, i, 2, p.material});
    }
}

OxPnt2 cornerValue(const OxMap& set, const OptMeshCorner& corner)
{
    if (const auto* perVertex = qobject_cast<const OxVertexMap*>(&set))
        return perVertex->getPnt2Value(perVertex->getMapIndex(corner.vertex, corner.facet));
    return set.getPnt2Value(corner.uv);
}

void writeVertexValue(OxVertexMap& map, std::vector<char>& written, const OptMeshCorner& corner, const OxPnt2& value)
{
    // `written` sets the accepted vertex range, so an empty one writes nothing.
    if (corner.vertex < 0 || size_t(corner.vertex) >= written.size())
        return;
    if (!written[size_t(corner.vertex)]) {
        written[size_t(corner.vertex)] = 1;
        map.getPnt2ArrayPtr()[corner.vertex] = value;
        return;
    }
    // A corner that agrees with the vertex's own value needs no extra entry.
    if (map.getPnt2Value(corner.vertex) != value)
        map.setDctIndex(corner.vertex, corner.facet, map.appendPnt2Value(value));
}
