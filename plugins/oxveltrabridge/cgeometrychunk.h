#pragma once

#include "cdummychunk.h"
#include "oxtarray.h"

#include <QByteArray>
#include <QList>
#include <memory>

class OxPolyMesh;
class OxShape;

namespace CBridgeData {

// One mesh as triangles. Written from a polygon mesh (facets grouped by
// material, quads and polygons split into fans, lengths in the Veltra
// application's unit, z mirrored) or from a subdivision mesh (each patch as
// two triangles, in patch order); read back as a new polygon mesh in the
// layout the Veltra application sends, which carries no material names.
class CGeometryChunk : public CDummyChunk {
public:
    static constexpr qint32 chunkTag = 0x63744765; // "eGtc"
    // Centimetres to the Veltra application's unit (1 / 20.48).
    static constexpr double toVeltra = 0.048828125;
    static constexpr float subdivisionUnit = 20.48f;
    // Facets keep their material in 8 bits.
    static constexpr qint32 maxMaterialIndex = 255;

    // An empty chunk to read into.
    CGeometryChunk() : CDummyChunk(chunkTag) {}
    // The chunk of `geometry`; a subdivision mesh takes its material names
    // from `shape` only when it is a subdivision shape, and maps its patches'
    // material numbers through `patchMaterials` when given (the welder's
    // table). Neither is owned.
    CGeometryChunk(OxPolyMesh* geometry, OxShape* shape, const OxTArray<int>* patchMaterials = nullptr);
    ~CGeometryChunk() override;

    qint64 read(CChunkCursor& cursor) override;
    qint64 write(CChunkCursor& cursor) override;

    // The mesh read last, handed to the caller: the chunk no longer owns it.
    OxPolyMesh* takeGeometry();

    int vertexCount() const { return m_vertexCount; }
    int normalCount() const { return m_normalCount; }
    int uvCount() const { return m_uvCount; }
    int faceCount() const { return m_faceCount; }
    const QList<QByteArray>& materialNames() const { return m_materialNames; }

private:
    struct Corner {
        int vertex, normal, uv;
    };
    // Calls visit(material, corners) for every triangle the chunk writes, in
    // the order it writes them.
    template <typename Visit> void forEachTriangle(Visit&& visit) const;
    template <typename Visit> void forEachPolyTriangle(Visit&& visit) const;
    template <typename Visit> void forEachPatchTriangle(Visit&& visit) const;
    int patchMaterial(int number) const;
    bool isSubdivision() const;
    void writePoints(CChunkCursor& cursor) const;
    void readPoints(CChunkCursor& cursor, OxPolyMesh& mesh);
    void readTriangles(CChunkCursor& cursor, OxPolyMesh& mesh, int faces) const;

    OxShape* m_shape = nullptr;
    OxPolyMesh* m_geometry = nullptr;
    std::unique_ptr<OxPolyMesh> m_ownedGeometry;
    const OxTArray<int>* m_patchMaterials = nullptr;
    int m_vertexCount = 0;
    int m_normalCount = 0;
    int m_uvCount = 0;
    int m_faceCount = 0;
    QList<QByteArray> m_materialNames;
};

} // namespace CBridgeData
