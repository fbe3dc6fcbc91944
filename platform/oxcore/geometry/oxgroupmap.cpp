/*
 * Stores each distinct group name once and gives every facet an index into that list, then derives
 * patch names from the facet indices.
 */
#include "oxgroupmap.h"

#include "oxpolymesh.h"

OxGroupMap::~OxGroupMap() = default;

int OxGroupMap::groupIndex(const QString& group)
{
    // A known name keeps its first index, so indices already stored stay valid.
    auto it = m_nameIndex.constFind(group);
    if (it != m_nameIndex.constEnd())
        return it.value();
    m_names.append(group);
    m_nameIndex.insert(group, m_names.size() - 1);
    return m_names.size() - 1;
}

void OxGroupMap::derivePatches(const OxPolyMesh& mesh)
{
    m_patches.clear();
    auto from = [this](const QVector<int>& facets, int index) { return facets.value(index, groupIndex(QString())); };
    for (int t = 0; t < mesh.getNumTris(); ++t)
        m_patches.append(from(m_tris, t));
    for (int q = 0; q < mesh.getNumQuads(); ++q)
        m_patches.append(from(m_quads, q));
    // A polygon of n corners gives n - 2 patches: five corners, three entries.
    for (int p = 0; p < mesh.getNumPolys(); ++p)
        for (int c = 2; c < mesh.getPolysPtr()[p].count; ++c)
            m_patches.append(from(m_polys, p));
}
