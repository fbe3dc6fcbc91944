#pragma once

#include <QtGlobal>

namespace CBridgeData {

class CChunkCursor;

// The header every chunk of the Veltra channel begins with: its tag and its
// full length in bytes, header included. A plain chunk reads and writes just
// the header. read and write advance the cursor past what they took and
// return that many bytes.
class CDummyChunk {
public:
    static constexpr qint32 headerSize = 8;

    explicit CDummyChunk(qint32 tag = 0, qint32 size = headerSize) : m_tag(tag), m_size(size) {}
    virtual ~CDummyChunk() = default;
    virtual qint64 read(CChunkCursor& cursor);
    virtual qint64 write(CChunkCursor& cursor);

    qint32 tag() const { return m_tag; }
    qint32 size() const { return m_size; }

protected:
    qint32 m_tag;
    qint32 m_size;
};

} // namespace CBridgeData
