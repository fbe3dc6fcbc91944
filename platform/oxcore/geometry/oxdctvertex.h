#pragma once

#include "oxcore_export.h"

#include <QVector>

// A discontinuous vertex of a vertex map: a mesh vertex whose map value
// differs between the facets around it (a UV seam). For each facet listed,
// the corner at this vertex uses the map index given beside it instead of
// the vertex's own.
class OXCORE_EXPORT OxDctVertex {
public:
    explicit OxDctVertex(int index = 0) : m_index(index) {}

    int getIndex() const { return m_index; }
    int getNumFacets() const { return m_facets.size(); }
    const int* getFacetIndices() const { return m_facets.constData(); }
    const int* getMapIndices() const { return m_mapIndices.constData(); }
    // The map index used at `facet`; -1 when the facet is not listed.
    int getMapIndex(int facet) const;
    // Lists `facet` with `mapIndex`, or changes the map index it has.
    void setMapIndex(int facet, int mapIndex);

    bool operator==(const OxDctVertex& other) const
    {
        return m_index == other.m_index && m_facets == other.m_facets && m_mapIndices == other.m_mapIndices;
    }

private:
    int m_index;
    QVector<int> m_facets;
    QVector<int> m_mapIndices;
};
