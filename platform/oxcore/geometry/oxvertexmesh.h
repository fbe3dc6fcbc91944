#pragma once

#include "oxbox3.h"
#include "oxgeometry.h"
#include "oxmatrix3.h"
#include "oxquat.h"
#include "oxvec3.h"

#include <QVector>

// Geometry made of vertex positions (facets are added by OxPolyMesh).
class OXCORE_EXPORT OxVertexMesh : public OxGeometry {
    Q_OBJECT
public:
    OxVertexMesh();

    // A deep copy of the mesh, of the same class.
    virtual OxVertexMesh* clone() const;

    Q_INVOKABLE int getNumVertices() const { return m_vertices.size(); }
    // Resizes the vertex array (new vertices at the origin).
    Q_INVOKABLE void setVertexArray(int count);
    void preSizeVertexArray(int count) { m_vertices.reserve(count); }
    OxVec3* getVerticesPtr() { return m_vertices.data(); }
    const OxVec3* getVerticesPtr() const { return m_vertices.constData(); }
    const QVector<OxVec3>& getVertices() const { return m_vertices; }
    OxVec3 getVertex(int index) const { return m_vertices.value(index); }
    void setVertex(int index, const OxVec3& position);
    int addVertex(const OxVec3& position);
    // Removes the listed vertices; facets keep their indices (callers rebuild them).
    void removeVertices(const QVector<int>& indices);

    void translate(const OxVec3& offset);
    void transform(const OxMatrix3& matrix);
    void rotate(const OxQuat& rotation);
    OxBox3 getBoundingBox() const;

    OX_SAVES_SECTIONS

    enum VertexSection : short { SectionVertices = 320 };

protected:
    void copyVerticesFrom(const OxVertexMesh& other);

private:
    QVector<OxVec3> m_vertices;
};
