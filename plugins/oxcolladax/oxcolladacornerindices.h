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

    int normal(int vertex, int normal)
    {
        if (normal >= 0 && normal < m_normalCount)
            return normal;
        if (m_firstVertexNormal < 0)
            addVertexNormals();
        return m_firstVertexNormal + vertex;
    }
    int uv(int uv)
    {
        if (uv >= 0 && uv < m_uvCount)
            return uv;
        if (m_defaultUV < 0)
            addDefaultUV();
        return m_defaultUV;
    }

private:
    void addVertexNormals();
    void addDefaultUV();

    const OxPolyMesh& m_mesh;
    ICioGeometryAccumulator* m_accumulator;
    int m_normalCount;
    int m_uvCount;
    int m_firstVertexNormal = -1;
    int m_defaultUV = -1;
};
