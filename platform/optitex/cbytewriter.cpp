/*
 * Appends values to a growing byte vector, lowest byte first, in the layout CByteReader takes
 * apart.
 */
#include "cbytewriter.h"

#include <cstring>

void CByteWriter::u32(uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        m_data.push_back(char((value >> shift) & 0xff));
}

void CByteWriter::f32(float value)
{
    uint32_t bits;
    // The float travels as its bit pattern, so reading it back gives the same bits.
    std::memcpy(&bits, &value, sizeof bits);
    u32(bits);
}

void CByteWriter::f64(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Low word first, as CByteReader::f64 expects.
    u32(uint32_t(bits & 0xffffffffu));
    u32(uint32_t(bits >> 32));
}

void CByteWriter::bytes(const void* data, size_t size)
{
    const char* begin = static_cast<const char*>(data);
    m_data.insert(m_data.end(), begin, begin + size);
}

void CByteWriter::text(const std::string& value)
{
    u32(uint32_t(value.size()));
    bytes(value.data(), value.size());
}
