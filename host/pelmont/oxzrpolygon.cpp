/*
 * Answers for one face from index lists copied at construction, so later calls never go back to
 * the mesh arrays.
 */
#include "oxzrpolygon.h"

#include "oxzrinterfacename.h"

// Both pointers must reach at least `corners` readable entries.
OxZRPolygon::OxZRPolygon(const int* vertices, const int* uvs, int corners, int material)
    : m_vertices(vertices, vertices + corners), m_uvs(uvs, uvs + corners), m_material(material)
{
}

int OxZRPolygon::getNumCorners()
{
    return m_vertices.size();
}

int OxZRPolygon::getVertexIndex(int corner)
{
    // A corner outside the face gives -1: a triangle answers corners 0 to 2, and corner 3 reads
    // -1.
    return m_vertices.value(corner, -1);
}

int OxZRPolygon::getMaterialIndex()
{
    return m_material;
}

int OxZRPolygon::getUVIndex(int corner)
{
    return m_uvs.value(corner, -1);
}

void OxZRPolygon::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRPolygon"))
        *out = static_cast<IOxZRPolygon*>(this);
}
