/*
 * Stores which value each facet corner of a vertex uses where that differs from the vertex's own
 * index. m_dctVerts holds one entry per such vertex, created on demand by setDctIndex, and
 * getMapIndex searches it. Loading also fills it through setDctIndex, so both routes apply the
 * same checks.
 */
#include "oxvertexmap.h"

#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxreaderror.h"

#include <algorithm>

OxVertexMap::OxVertexMap(int type, const QString& label) : OxMap(type, label) {}

int OxVertexMap::getMapIndex(int vertex, int facet) const
{
    for (const OxDctVertex& dct : m_dctVerts)
        if (dct.getIndex() == vertex) {
            const int mapIndex = dct.getMapIndex(facet);
            // A listed vertex may still have facets without an entry; these use the vertex's own
            // value, as unlisted vertices do.
            return mapIndex < 0 ? vertex : mapIndex;
        }
    return vertex;
}

int OxVertexMap::appendPnt2Vec(const OxVec3& value)
{
    return appendPnt2Value(OxPnt2(value.x, value.y));
}

bool OxVertexMap::setDctIndex(int vertex, int facet, int mapIndex)
{
    if (vertex < 0 || facet < 0 || mapIndex < 0)
        return false;
    auto dct = std::find_if(m_dctVerts.begin(), m_dctVerts.end(),
                            [vertex](const OxDctVertex& entry) { return entry.getIndex() == vertex; });
    if (dct == m_dctVerts.end()) {
        m_dctVerts.append(OxDctVertex(vertex));
        // Appending can move the array, so the iterator is taken afresh.
        dct = m_dctVerts.end() - 1;
    }
    dct->setMapIndex(facet, mapIndex);
    return true;
}

OxMap* OxVertexMap::clone() const
{
    auto* copy = new OxVertexMap(getType(), getLabel());
    copyValuesTo(*copy);
    copy->m_dctVerts = m_dctVerts;
    return copy;
}

bool OxVertexMap::operator==(const OxVertexMap& other) const
{
    // The entries are compared in order, so equal discontinuities given in a different vertex
    // order make the maps unequal.
    return OxMap::operator==(other) && m_dctVerts == other.m_dctVerts;
}

void OxVertexMap::save(OxOutFile* file)
{
    OxMap::save(file);
    file->startSection(SectionDiscontinuities);
    file->writeInt(m_dctVerts.size());
    for (const OxDctVertex& dct : qAsConst(m_dctVerts)) {
        file->writeInt(dct.getIndex());
        file->writeInts(dct.getFacetIndices(), dct.getNumFacets());
        file->writeInts(dct.getMapIndices(), dct.getNumFacets());
    }
    file->endSection();
}

bool OxVertexMap::loadSection(OxInFile* file, short id)
{
    if (id != SectionDiscontinuities)
        return OxMap::loadSection(file, id);
    // setDctIndex adds to what is there, so old entries must go first.
    m_dctVerts.clear();
    const int count = file->readInt();
    if (count < 0)
        throw OxReadError(QStringLiteral("Map %1 has a negative number of discontinuous vertices").arg(getLabel()));
    for (int i = 0; i < count; ++i) {
        // Checked before each entry, so an overstated count ends in an error instead of reading
        // past the section.
        if (file->atSectionEnd())
            throw OxReadError(QStringLiteral("Map %1 lists fewer discontinuous vertices than it states").arg(getLabel()));
        const int vertex = file->readInt();
        const QVector<int> facets = file->readInts();
        // The facet count read just before sets the length of this list, so the two lists match
        // index by index.
        const QVector<int> mapIndices = file->readInts(facets.size());
        for (int f = 0; f < facets.size(); ++f)
            if (!setDctIndex(vertex, facets.at(f), mapIndices.at(f)))
                throw OxReadError(QStringLiteral("Map %1 has a negative discontinuity index").arg(getLabel()));
    }
    return true;
}
