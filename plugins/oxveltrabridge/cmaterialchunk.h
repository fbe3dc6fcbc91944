#pragma once

#include "cdummychunk.h"

#include <QByteArray>

class OxImageMgr;
class OxShape;

namespace CBridgeData {

// The surface materials of one shape: each as "mat_" and its label, nineteen
// values and four maps. The Veltra application sends its own layout back
// (readMaterials), which adds the materials to the chunk's shape.
class CMaterialChunk : public CDummyChunk {
public:
    static constexpr qint32 chunkTag = 0x63744D61; // "aMtc"
    static constexpr int writtenValues = 19;
    static constexpr int readValues = 17;
    static constexpr int maps = 4;

    // `unchanged` tells the peer that the materials are those it has already.
    CMaterialChunk(OxShape* shape, bool unchanged);

    qint64 write(CChunkCursor& cursor) override;
    virtual qint64 readMaterials(CChunkCursor& cursor, OxImageMgr* images);

    bool isUnchanged() const { return m_unchanged; }

private:
    OxShape* m_shape;
    bool m_unchanged;
};

} // namespace CBridgeData
