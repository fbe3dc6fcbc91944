#pragma once

#include <QString>
#include <QtGlobal>

// What a record write stops with: the text for the log.
struct OxBridgeWriteError {
    const char* message;
};

// Where the packed little-endian fields of a bridge record go: a buffer of
// a given capacity, or nowhere while only the size is counted. A write that
// would pass the capacity throws OxBridgeWriteError and writes nothing.
class OxBridgeRecordSink {
public:
    // A counting sink.
    OxBridgeRecordSink() = default;
    OxBridgeRecordSink(uchar* buffer, qint64 capacity) : m_buffer(buffer), m_capacity(capacity) {}

    void putTag(char tag) { put(&tag, 1); }
    void putU32(quint32 value);
    void putF32(float value);
    // A u32 count, then the text's 8-bit characters without a terminator.
    void putString(const QString& text);

    qint64 size() const { return m_size; }

private:
    void put(const void* bytes, qint64 count, const char* message = "Error writting node to shared memory map.");

    uchar* m_buffer = nullptr;
    qint64 m_capacity = -1;
    qint64 m_size = 0;
};
