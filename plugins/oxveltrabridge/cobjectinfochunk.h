#pragma once

#include "cdummychunk.h"

#include <QByteArray>

namespace CBridgeData {

// Which node a record is of and at which frame: the node's label, its place
// in the send list, the frame's scene time and the scene's time step.
class CObjectInfoChunk : public CDummyChunk {
public:
    static constexpr qint32 chunkTag = 0x63744F62; // "bOtc"

    // An empty chunk to read into.
    CObjectInfoChunk() : CDummyChunk(chunkTag) {}
    CObjectInfoChunk(const QByteArray& name, qint32 index, qint32 time, qint32 timeStep);

    // Reads all four fields, whatever the size field says.
    qint64 read(CChunkCursor& cursor) override;
    qint64 write(CChunkCursor& cursor) override;

    QByteArray name() const { return m_name; }
    qint32 index() const { return m_index; }
    qint32 time() const { return m_time; }
    qint32 timeStep() const { return m_timeStep; }

private:
    QByteArray m_name;
    qint32 m_index = 0;
    qint32 m_time = 0;
    qint32 m_timeStep = 0;
};

} // namespace CBridgeData
