#pragma once

#include "icio.h"

class OxPolyMesh;

// The normal and texture-coordinate indices of facet corners as the document
// receives them. Every corner must name a written value: a corner without a
// normal takes its vertex's normal (the area-weighted average of the facets
// around it), and a corner without texture coordinates takes one (0, 0),
// each added to the accumulator once, when first needed.
class OxColladaCornerIndices {
public:
    OxColladaCornerIndices(const OxPolyMesh& mesh, ICioGeometryAccumulator* accumulator, int normalCount, int uvCount)
        : m_mesh(mesh), m_accumulator(accumulator), m_normalCount(normalCount), m_uvCount(uvCount)
    {
    }

    int normal(int vertex, int normal) { return normal >= 0 && normal < m_normalCount ? normal : vertexNormal(vertex); }
    int uv(int uv) { return uv >= 0 && uv < m_uvCount ? uv : defaultUV(); }

private:
    int vertexNormal(int vertex);
    int defaultUV();
    void addVertexNormals();

    const OxPolyMesh& m_mesh;
    ICioGeometryAccumulator* m_accumulator;
    int m_normalCount;
    int m_uvCount;
    int m_firstVertexNormal = -1;
    int m_defaultUV = -1;
};
