#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads little-endian values from outside bytes. Every read checks what is
// left; after the first short read `ok` is false and reads return zero.
class CByteReader {
public:
    CByteReader(const char* data, size_t size) : m_data(data), m_size(size) {}

    uint32_t u32();
    int32_t i32() { return int32_t(u32()); }
    float f32();
    double f64();
    bool bytes(void* out, size_t size);
    // A length-prefixed text of at most maxLength bytes.
    std::string text(size_t maxLength);
    bool magic(const char* fourBytes);

    bool ok() const { return m_ok; }
    size_t remaining() const { return m_size - m_offset; }

private:
    const char* m_data;
    size_t m_size;
    size_t m_offset = 0;
    bool m_ok = true;
};
