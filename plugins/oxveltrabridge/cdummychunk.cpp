/*
 * Moves the tag first and the size second, four bytes each, which together make up headerSize.
 */
#include "cdummychunk.h"

#include "cchunkcursor.h"

namespace CBridgeData {

qint64 CDummyChunk::read(CChunkCursor& cursor)
{
    m_tag = cursor.readInt();
    m_size = cursor.readInt();
    return headerSize;
}

qint64 CDummyChunk::write(CChunkCursor& cursor)
{
    cursor.writeInt(m_tag);
    cursor.writeInt(m_size);
    return headerSize;
}

} // namespace CBridgeData
