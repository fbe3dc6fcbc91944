#pragma once

#include "oxdctvertex.h"
#include "oxmap.h"
#include "oxvec3.h"

// A map whose values belong to the vertices of a mesh (vertex i uses value
// i), with the discontinuous vertices where facets around a vertex use other
// values. Scripts build UV sets with it: `new OxVertexMap( 1 )`, then
// appendPnt2Vec and setDctIndex.
class OXCORE_EXPORT OxVertexMap : public OxMap {
    Q_OBJECT
public:
    explicit OxVertexMap(int type = Pnt2Map, const QString& label = QString());

    Q_INVOKABLE int getNumDiscontinuousVerts() const { return m_dctVerts.size(); }
    // The discontinuous vertices in the order they were first given.
    const OxDctVertex* getDiscontinuousVerts() const { return m_dctVerts.constData(); }
    // The value index of `vertex`'s corner on `facet`: the listed one, else the vertex's own.
    Q_INVOKABLE int getMapIndex(int vertex, int facet) const;

    // Appends the point (x, y) of `value`; returns its index.
    Q_INVOKABLE int appendPnt2Vec(const OxVec3& value);
    // Makes the corner of `vertex` on `facet` use the value `mapIndex`.
    // Negative numbers are refused (false).
    Q_INVOKABLE bool setDctIndex(int vertex, int facet, int mapIndex);

    OxMap* clone() const override;
    bool operator==(const OxVertexMap& other) const;

    OX_SAVES_SECTIONS

    enum VertexMapSection : short { SectionDiscontinuities = 301 };

private:
    QVector<OxDctVertex> m_dctVerts;
};
