/*
 * Moves a cursor through a mapped view while converting little-endian fields. Reads and writes
 * alike get their bytes from take(), which checks the end before it advances.
 */
#include "cchunkcursor.h"

#include <QtEndian>
#include <cstring>

namespace CBridgeData {

uchar* CChunkCursor::take(qint64 bytes)
{
    // Throws before the position changes, and compares sizes so that no pointer past the end is
    // formed.
    if (bytes < 0 || bytes > remaining())
        throw CChunkError{"past the end of the view"};
    uchar* at = m_at;
    m_at += bytes;
    return at;
}

qint32 CChunkCursor::readInt()
{
    return qFromLittleEndian<qint32>(take(4));
}

float CChunkCursor::readFloat()
{
    return qFromLittleEndian<float>(take(4));
}

double CChunkCursor::readDouble()
{
    return qFromLittleEndian<double>(take(8));
}

QByteArray CChunkCursor::readString()
{
    const qint32 length = readInt();
    if (length <= 0)
        return QByteArray();
    // The count is already consumed here, so after this throw the cursor stands behind it.
    if (length > remaining())
        throw CChunkError{"a string runs past the end of the view"};
    return QByteArray(reinterpret_cast<const char*>(take(length)), length);
}

int CChunkCursor::readCount(qint64 bytesEach)
{
    const qint32 count = readInt();
    if (count < 0)
        throw CChunkError{"a negative count"};
    // Multiplied in 64 bits: 2^30 items of 8 bytes would wrap to 0 in 32.
    if (qint64(count) * bytesEach > remaining())
        throw CChunkError{"a count runs past the end of the view"};
    return count;
}

void CChunkCursor::writeInt(qint32 value)
{
    qToLittleEndian<qint32>(value, take(4));
}

void CChunkCursor::writeFloat(float value)
{
    qToLittleEndian<float>(value, take(4));
}

void CChunkCursor::writeDouble(double value)
{
    qToLittleEndian<double>(value, take(8));
}

void CChunkCursor::writeString(const QByteArray& text)
{
    writeInt(qint32(text.size()));
    // Empty text is just the count 0, which readString() reads back as empty.
    if (!text.isEmpty())
        std::memcpy(take(text.size()), text.constData(), size_t(text.size()));
}

} // namespace CBridgeData
