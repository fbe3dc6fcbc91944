/*
 * Encodes numbers as little-endian bytes and text as Latin-1, one byte per character. Without a
 * buffer the same calls just add up m_size, so a record can be measured first and then written.
 * put tests the room left before it copies or advances.
 */
#include "oxbridgerecordsink.h"

#include <QtEndian>
#include <cstring>

void OxBridgeRecordSink::putU32(quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    put(&little, 4);
}

void OxBridgeRecordSink::putF32(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    putU32(bits);
}

void OxBridgeRecordSink::putString(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    constexpr const char* message = "Error writting string to shared memory map.";
    const quint32 little = qToLittleEndian(quint32(bytes.size()));
    put(&little, 4, message);
    put(bytes.constData(), bytes.size(), message);
}

void OxBridgeRecordSink::put(const void* bytes, qint64 count, const char* message)
{
    if (m_buffer) {
        if (count > m_capacity - m_size)
            throw OxBridgeWriteError{message};
        std::memcpy(m_buffer + m_size, bytes, size_t(count));
    }
    m_size += count;
}
