#pragma once

#include "oxcore_export.h"
#include "oxtsortedarray.h"

#include <QString>
#include <QVector>

class OxPolyMesh;

// A named set of a mesh's facets (body parts of a figure's mesh, say).
class OXCORE_EXPORT OxFaceGroup {
public:
    explicit OxFaceGroup(const QString& name = QString()) : m_name(name) {}

    QString getName() const { return m_name; }
    const QVector<int>& getTris() const { return m_tris; }
    const QVector<int>& getQuads() const { return m_quads; }
    const QVector<int>& getPolys() const { return m_polys; }
    int getNumTris() const { return m_tris.size(); }
    int getNumQuads() const { return m_quads.size(); }
    int getNumPolys() const { return m_polys.size(); }
    int getNumFacets() const { return m_tris.size() + m_quads.size() + m_polys.size(); }
    // The sorted, distinct vertex indices of the group's facets in `mesh`.
    void getVertices(const OxPolyMesh& mesh, OxTSortedArray<int>& vertices) const;
    bool operator==(const OxFaceGroup& other) const
    {
        return m_name == other.m_name && m_tris == other.m_tris && m_quads == other.m_quads && m_polys == other.m_polys;
    }

private:
    friend class OxPolyMesh;
    QString m_name;
    QVector<int> m_tris;
    QVector<int> m_quads;
    QVector<int> m_polys;
};
