/*
 * Writes and reads the fields in one fixed order, name, index, time and time step, so read and
 * write must be changed together.
 */
#include "cobjectinfochunk.h"

#include "cchunkcursor.h"

namespace CBridgeData {

// The fixed 24 bytes are the header, the name's length and three ints; the name Hip makes 27.
CObjectInfoChunk::CObjectInfoChunk(const QByteArray& name, qint32 index, qint32 time, qint32 timeStep)
    : CDummyChunk(chunkTag, 24 + name.size()), m_name(name), m_index(index), m_time(time), m_timeStep(timeStep)
{
}

qint64 CObjectInfoChunk::read(CChunkCursor& cursor)
{
    const uchar* start = cursor.position();
    CDummyChunk::read(cursor);
    m_name = cursor.readString();
    m_index = cursor.readInt();
    m_time = cursor.readInt();
    m_timeStep = cursor.readInt();
    return cursor.position() - start;
}

qint64 CObjectInfoChunk::write(CChunkCursor& cursor)
{
    const uchar* start = cursor.position();
    CDummyChunk::write(cursor);
    cursor.writeString(m_name);
    cursor.writeInt(m_index);
    cursor.writeInt(m_time);
    cursor.writeInt(m_timeStep);
    return cursor.position() - start;
}

} // namespace CBridgeData
