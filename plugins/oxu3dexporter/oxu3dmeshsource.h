#pragma once

#include "oxtsharedpointer.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>

class OxPolyMesh;
class OxSubDMesh;

// One triangle as the base mesh writes it: a shading and per corner a
// position, a normal and a texture coordinate index.
struct OxU3DTriangle {
    quint32 shading = 0;
    int position[3] = {0, 0, 0};
    int normal[3] = {0, 0, 0};
    int uv[3] = {0, 0, 0};
};

// The mesh of one model and the counts its declaration and base mesh share.
// It holds a reference on the mesh while it lives.
class OxU3DMeshSource {
public:
    OxU3DMeshSource(const QByteArray& modelName, OxPolyMesh* mesh);
    OxU3DMeshSource(const QByteArray& modelName, OxSubDMesh* mesh);

    const QByteArray& modelName() const { return m_modelName; }
    const OxPolyMesh& mesh() const { return *m_mesh; }
    bool isSubdivision() const { return m_subdivision; }

    quint32 faceCount() const { return m_faceCount; }
    quint32 positionCount() const;
    // 0 when the mesh is written without normals: it has none, or a corner
    // has none.
    quint32 normalCount() const { return m_excludeNormals ? 0 : m_normalCount; }
    bool excludeNormals() const { return m_excludeNormals; }
    quint32 textureCoordinateCount() const { return m_uvCount; }
    // 1 for a polygon mesh with texture coordinates, else 0.
    quint32 textureLayerCount() const;
    quint32 shadingCount() const;

    // Every face as triangles, in the order the base mesh writes them.
    void forEachTriangle(const std::function<void(const OxU3DTriangle&)>& visit) const;

private:
    void forEachPolyTriangle(const std::function<void(const OxU3DTriangle&)>& visit) const;
    void forEachPatchTriangle(const std::function<void(const OxU3DTriangle&)>& visit) const;
    void checkCorners();

    QByteArray m_modelName;
    OxTSharedPointer<OxPolyMesh> m_mesh;
    bool m_subdivision;
    quint32 m_faceCount = 0;
    quint32 m_normalCount = 0;
    quint32 m_uvCount = 0;
    bool m_excludeNormals = true;
};
