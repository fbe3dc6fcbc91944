#pragma once

#include "oxstorable.h"
#include "oxtarray.h"
#include "oxvec3.h"

#include <QHash>
#include <QVector>

// The sparse offsets of a morph target: per listed vertex, the offset at full
// strength. Vertex indices are below the vertex count when one is set. Morphs
// share them by reference; an edit announces itself to every one.
class OXCORE_EXPORT OxMorphDeltas : public OxStorable {
    Q_OBJECT
public:
    explicit OxMorphDeltas(const QString& name = QString(), int vertexCount = 0);

    Q_INVOKABLE int getVertCount() const { return m_vertexCount; }
    Q_INVOKABLE void setVertexCount(int count) { m_vertexCount = qMax(0, count); }
    void setVertCount(int count) { setVertexCount(count); }

    // Adds the offset of `vertex` and returns its index in the list. With
    // `checkExisting` a vertex already listed keeps its offset and its index
    // is returned; without it the caller guarantees the vertex is new.
    // Returns -1 for a vertex outside the vertex count.
    int addDelta(int vertex, const OxVec3& delta, bool checkExisting = true);
    Q_INVOKABLE int addDelta(int vertex, float x, float y, float z, bool checkExisting = true)
    {
        return addDelta(vertex, OxVec3(x, y, z), checkExisting);
    }
    // Adds `count` offsets; returns how many were added.
    int addDeltas(const int* vertices, const OxVec3* deltas, int count, bool checkExisting = true);
    // Adds the offsets of two arrays of equal length.
    int addDeltas(const OxTArray<int>& vertices, const OxTArray<OxVec3>& deltas, bool checkExisting = true);
    void setDelta(int index, const OxVec3& delta);
    Q_INVOKABLE bool removeDelta(int index);
    Q_INVOKABLE void removeAllDeltas();

    Q_INVOKABLE bool hasDeltas() const { return !m_vertices.isEmpty(); }
    Q_INVOKABLE int getNumDeltas() const { return m_vertices.size(); }
    Q_INVOKABLE int getDeltaIndex(int index) const { return m_vertices.value(index, -1); }
    OxVec3 getDeltaVec(int index) const { return m_deltas.value(index); }
    const QVector<int>& getVertexIndices() const { return m_vertices; }
    const QVector<OxVec3>& getDeltaVectors() const { return m_deltas; }
    // The list index of `vertex`, or -1.
    Q_INVOKABLE int getVertexDeltaIndex(int vertex) const;

    // Users that need the offsets in memory pair loadDeltas with unLoadDeltas;
    // the offsets always stay in memory, so the pair only counts its users.
    void loadDeltas() { ++m_loadCount; }
    void unLoadDeltas() { m_loadCount = qMax(0, m_loadCount - 1); }
    int getLoadCount() const { return m_loadCount; }

    OX_SAVES_SECTIONS
    int finishLoad(OxInFile* file) override;

    enum DeltaSection : short { SectionDeltas = 600 };

Q_SIGNALS:
    void deltasEdited();

private:
    void buildLookup() const;
    int m_vertexCount;
    QVector<int> m_vertices;
    QVector<OxVec3> m_deltas;
    mutable QHash<int, int> m_lookup;
    mutable bool m_lookupValid = false;
    int m_loadCount = 0;
};
