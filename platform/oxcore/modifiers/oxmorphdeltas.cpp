/*
 * Edits, looks up, stores and checks a sparse list of vertex offsets. Entry i of m_vertices names
 * the vertex that entry i of m_deltas moves, so adding or removing an entry touches both arrays. A
 * successful edit emits deltasEdited, while the hash from vertex to list index is built only when
 * a lookup needs it. On loading, loadSection fills the arrays and finishLoad rejects bad contents.
 */
#include "oxmorphdeltas.h"
#include "oxreaderror.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxMorphDeltas::OxMorphDeltas(const QString& name, int vertexCount) : OxStorable(name), m_vertexCount(vertexCount) {}

void OxMorphDeltas::buildLookup() const
{
    if (m_lookupValid)
        return;
    m_lookup.clear();
    m_lookup.reserve(m_vertices.size());
    for (int i = 0; i < m_vertices.size(); ++i)
        m_lookup.insert(m_vertices.at(i), i);
    m_lookupValid = true;
}

int OxMorphDeltas::getVertexDeltaIndex(int vertex) const
{
    buildLookup();
    return m_lookup.value(vertex, -1);
}

int OxMorphDeltas::addDelta(int vertex, const OxVec3& delta, bool checkExisting)
{
    // A vertex count of 0 sets no upper limit; negative vertices are refused either way.
    if (vertex < 0 || (m_vertexCount > 0 && vertex >= m_vertexCount))
        return -1;
    if (checkExisting) {
        const int existing = getVertexDeltaIndex(vertex);
        if (existing >= 0)
            return existing;
    }
    m_vertices.append(vertex);
    m_deltas.append(delta);
    // Appending shifts no index, so a current table is extended in place, and a run of checked
    // adds builds it once instead of once per vertex.
    if (m_lookupValid)
        m_lookup.insert(vertex, m_vertices.size() - 1);
    emit deltasEdited();
    return m_vertices.size() - 1;
}

int OxMorphDeltas::addDeltas(const int* vertices, const OxVec3* deltas, int count, bool checkExisting)
{
    int added = 0;
    m_vertices.reserve(m_vertices.size() + count);
    m_deltas.reserve(m_deltas.size() + count);
    for (int i = 0; i < count; ++i) {
        // A new entry lands at the old size, a repeat returns a smaller index and a refused vertex
        // -1. With two entries listed, adding the new vertex 7 twice returns 2 both times, but the
        // second time the size is 3, so it counts once.
        const int before = m_vertices.size();
        if (addDelta(vertices[i], deltas[i], checkExisting) == before)
            ++added;
    }
    return added;
}

int OxMorphDeltas::addDeltas(const OxTArray<int>& vertices, const OxTArray<OxVec3>& deltas, bool checkExisting)
{
    if (vertices.getNum() != deltas.getNum())
        return 0;
    return addDeltas(vertices.getPtr(), deltas.getPtr(), vertices.getNum(), checkExisting);
}

void OxMorphDeltas::setDelta(int index, const OxVec3& delta)
{
    if (index < 0 || index >= m_deltas.size())
        return;
    m_deltas[index] = delta;
    emit deltasEdited();
}

bool OxMorphDeltas::removeDelta(int index)
{
    if (index < 0 || index >= m_vertices.size())
        return false;
    m_vertices.remove(index);
    m_deltas.remove(index);
    // Entries behind the removed one move down by one, so the table's indices are stale until the
    // next lookup rebuilds it.
    m_lookupValid = false;
    emit deltasEdited();
    return true;
}

void OxMorphDeltas::removeAllDeltas()
{
    m_vertices.clear();
    m_deltas.clear();
    m_lookupValid = false;
    emit deltasEdited();
}

void OxMorphDeltas::save(OxOutFile* file)
{
    OxStorable::save(file);
    file->startSection(SectionDeltas);
    file->writeInt(m_vertexCount);
    file->writeInts(m_vertices.constData(), m_vertices.size());
    // Passes the vectors as one flat run of x, y, z, which needs OxVec3 to be exactly three packed
    // floats; loadSection relies on the same layout.
    file->writeFloats(reinterpret_cast<const float*>(m_deltas.constData()), m_deltas.size() * 3);
    file->endSection();
}

bool OxMorphDeltas::loadSection(OxInFile* file, short id)
{
    if (id != SectionDeltas)
        return OxStorable::loadSection(file, id);
    m_vertexCount = file->readInt();
    m_vertices = file->readInts();
    const int count = file->readArraySize(m_vertices.size() * 3);
    m_deltas.resize(m_vertices.size());
    file->readFloats(reinterpret_cast<float*>(m_deltas.data()), count);
    m_lookupValid = false;
    return true;
}

int OxMorphDeltas::finishLoad(OxInFile* file)
{
    if (m_vertexCount < 0)
        throw OxReadError(QStringLiteral("Morph %1 has a negative vertex count").arg(getName()));
    // Morphs list their vertices in ascending order as a rule, and then one
    // pass finds both a vertex out of range and a repeat.
    bool ascending = true;
    for (int i = 0; i < m_vertices.size(); ++i) {
        const int vertex = m_vertices.at(i);
        if (vertex < 0 || (m_vertexCount > 0 && vertex >= m_vertexCount))
            throw OxReadError(QStringLiteral("Morph %1 moves the vertex %2 the mesh does not have").arg(getName()).arg(vertex));
        ascending = ascending && (i == 0 || m_vertices.at(i - 1) < vertex);
    }
    // For 3, 8, 8 the sorted copy shows the repeat; 8, 3, 5 also gets here but passes.
    if (!ascending) {
        // A sorted copy finds repeats without keeping a lookup table per morph.
        QVector<int> sorted = m_vertices;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.cbegin(), sorted.cend()) != sorted.cend())
            throw OxReadError(QStringLiteral("Morph %1 lists a vertex twice").arg(getName()));
    }
    return OxStorable::finishLoad(file);
}
