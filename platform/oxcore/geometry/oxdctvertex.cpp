/*
 * Searches the facet list linearly and keeps the parallel map index list in step, so each facet is
 * listed once.
 */
#include "oxdctvertex.h"

int OxDctVertex::getMapIndex(int facet) const
{
    const int at = m_facets.indexOf(facet);
    return at < 0 ? -1 : m_mapIndices.at(at);
}

void OxDctVertex::setMapIndex(int facet, int mapIndex)
{
    const int at = m_facets.indexOf(facet);
    if (at >= 0) {
        m_mapIndices[at] = mapIndex;
        return;
    }
    m_facets.append(facet);
    m_mapIndices.append(mapIndex);
}
