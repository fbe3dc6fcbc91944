/*
 * Decodes little-endian values from a buffer the reader does not own. Fixed-size reads go through
 * bytes(), and one failure latches m_ok, so a caller may read a batch and test ok() once.
 */
#include "cbytereader.h"

#include <cstring>

bool CByteReader::bytes(void* out, size_t size)
{
    if (!m_ok || size > remaining()) {
        m_ok = false;
        std::memset(out, 0, size);
        return false;
    }
    std::memcpy(out, m_data + m_offset, size);
    m_offset += size;
    return true;
}

uint32_t CByteReader::u32()
{
    unsigned char raw[4];
    if (!bytes(raw, sizeof raw))
        return 0;
    // Bytes 01 02 00 00 give 513 on any host.
    return uint32_t(raw[0]) | uint32_t(raw[1]) << 8 | uint32_t(raw[2]) << 16 | uint32_t(raw[3]) << 24;
}

float CByteReader::f32()
{
    const uint32_t bits = u32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double CByteReader::f64()
{
    const uint64_t low = u32();
    // The low word has its own statement above because the operands of | have no fixed evaluation
    // order.
    const uint64_t bits = low | uint64_t(u32()) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string CByteReader::text(size_t maxLength)
{
    const uint32_t length = u32();
    if (!m_ok || length > maxLength || length > remaining()) {
        m_ok = false;
        return {};
    }
    std::string value(m_data + m_offset, length);
    m_offset += length;
    return value;
}

bool CByteReader::magic(const char* fourBytes)
{
    char raw[4];
    return bytes(raw, sizeof raw) && std::memcmp(raw, fourBytes, 4) == 0;
}
