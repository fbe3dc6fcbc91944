#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace CBridgeData {

// What stops a chunk read or write: bytes that would lie past the end of the
// view, or a count, string or index that cannot be what it says.
struct CChunkError {
    const char* reason;
};

// A position in a mapped view whose end is known. Every read and write
// advances it and throws CChunkError instead of passing the end, so chunks
// from the Veltra application, which are outside input, are read only
// within the view. Fields are little-endian and unaligned.
class CChunkCursor {
public:
    CChunkCursor(uchar* begin, uchar* end) : m_at(begin), m_end(begin ? end : begin) {}
    CChunkCursor(uchar* begin, qint64 size) : CChunkCursor(begin, begin + (begin ? qMax<qint64>(size, 0) : 0)) {}

    uchar* position() const { return m_at; }
    qint64 remaining() const { return m_end - m_at; }

    qint32 readInt();
    float readFloat();
    double readDouble();
    // The bytes of a string (an int32 count, then that many bytes); a count
    // of 0 or less reads as the empty string.
    QByteArray readString();
    // A count of items of at least `bytesEach` bytes, all of which are still
    // in the view; a negative count is refused.
    int readCount(qint64 bytesEach);
    void skip(qint64 bytes) { take(bytes); }

    void writeInt(qint32 value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeString(const QByteArray& text);

private:
    uchar* take(qint64 bytes);

    uchar* m_at;
    uchar* m_end;
};

} // namespace CBridgeData
