#pragma once

#include "oxcore_export.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// A geometry map written by OxGeomMapper (".kym"), read back with every count
// and index checked: the mapped geometry's vertex count, each facet's vertex
// indices (triangles, then quads, then polygons of the geometry) and the face
// groups with their facet numbers.
class OXCORE_EXPORT OxGeomMap {
public:
    struct Group {
        QString name;
        QVector<int> facets;
    };

    // The most vertices a map may name; more is taken for damage.
    static constexpr int kMaxVertices = 1 << 24;

    // False, the map left empty and the reason in `error`, for data that is
    // not a whole map or whose indices do not fit.
    bool read(const QByteArray& data, QString* error = nullptr);
    bool readFile(const QString& path, QString* error = nullptr);

    int getNumVertices() const { return m_numVertices; }
    int getNumFacets() const { return m_facetStarts.size() - 1; }
    int getNumCorners(int facet) const { return m_facetStarts.at(facet + 1) - m_facetStarts.at(facet); }
    const int* getCorners(int facet) const { return m_corners.constData() + m_facetStarts.at(facet); }
    int getNumGroups() const { return m_groups.size(); }
    const Group& getGroup(int index) const { return m_groups.at(index); }
    // The first group of that name, or -1.
    int findGroup(const QString& name) const;

private:
    void clear();

    int m_numVertices = 0;
    QVector<int> m_facetStarts{0};
    QVector<int> m_corners;
    QVector<Group> m_groups;
};
