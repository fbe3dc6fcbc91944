#pragma once

#include "oxcore_export.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class OxPolyMesh;

// The group name of each facet of one geometry, by kind: triangle i, quad i
// and polygon i as OxPolyMesh numbers them, and patch i in the order of
// OxSubDMesh::getPatches. A facet the map does not name has the empty name.
// Exporters write these names as the facets' groups.
class OXCORE_EXPORT OxGroupMap {
public:
    OxGroupMap() = default;
    virtual ~OxGroupMap();

    virtual QString getTriGroup(int index) const { return name(m_tris, index); }
    virtual QString getQuadGroup(int index) const { return name(m_quads, index); }
    virtual QString getPolyGroup(int index) const { return name(m_polys, index); }
    virtual QString getPatchGroup(int index) const { return name(m_patches, index); }

    // Filling, facet by facet in each kind's order.
    void appendTri(const QString& group) { m_tris.append(groupIndex(group)); }
    void appendQuad(const QString& group) { m_quads.append(groupIndex(group)); }
    void appendPoly(const QString& group) { m_polys.append(groupIndex(group)); }
    // Names the patches after the facets they come from in `mesh`: its
    // triangles, quads, then each polygon's fan of triangles.
    void derivePatches(const OxPolyMesh& mesh);

private:
    int groupIndex(const QString& group);
    QString name(const QVector<int>& facets, int index) const
    {
        return index >= 0 && index < facets.size() ? m_names.value(facets.at(index)) : QString();
    }

    QStringList m_names;
    QHash<QString, int> m_nameIndex;
    QVector<int> m_tris;
    QVector<int> m_quads;
    QVector<int> m_polys;
    QVector<int> m_patches;
};
