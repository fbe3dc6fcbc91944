#include "oxscenechecksum.h"

#include <QtEndian>
#include <cstring>
#include <zlib.h>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace {

// The polynomials, bit-reflected as both CRCs run.
constexpr quint32 kCrc32Polynomial = 0xEDB88320u;
constexpr quint32 kCrc32cPolynomial = 0x82F63B78u;

// a times b modulo the polynomial; in the reflected form bit 31 is x^0.
quint32 oxCrcMultiply(quint32 a, quint32 b, quint32 polynomial)
{
    quint32 product = 0;
    for (quint32 bit = 1u << 31; bit != 0; bit >>= 1) {
        if (a & bit)
            product ^= b;
        b = (b & 1) ? (b >> 1) ^ polynomial : b >> 1;
    }
    return product;
}

// x^(8 bytes) modulo the polynomial: multiplying a checksum by it carries the
// checksum past that many zero bytes.
quint32 oxCrcPastZeros(quint64 bytes, quint32 polynomial)
{
    quint32 result = 1u << 31; // x^0
    quint32 power = 1u << 23;  // x^8
    for (; bytes != 0; bytes >>= 1) {
        if (bytes & 1)
            result = oxCrcMultiply(result, power, polynomial);
        power = oxCrcMultiply(power, power, polynomial);
    }
    return result;
}

// Eight tables, so that the loop takes eight bytes a step.
struct OxCrc32cTables {
    quint32 table[8][256];
    OxCrc32cTables()
    {
        for (quint32 byte = 0; byte < 256; ++byte) {
            quint32 crc = byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? (crc >> 1) ^ kCrc32cPolynomial : crc >> 1;
            table[0][byte] = crc;
        }
        for (int slice = 1; slice < 8; ++slice)
            for (int byte = 0; byte < 256; ++byte)
                table[slice][byte] = (table[slice - 1][byte] >> 8) ^ table[0][table[slice - 1][byte] & 0xff];
    }
};

quint64 oxLoadWord(const uchar* bytes)
{
    quint64 word;
    memcpy(&word, bytes, 8);
    return qFromLittleEndian(word);
}

#if defined(__x86_64__)
// Three interleaved streams keep the instruction's pipeline full; their
// checksums are joined after every three lanes.
__attribute__((target("sse4.2"))) quint32 oxCrc32cByProcessor(quint32 crc, const uchar* bytes, qint64 size)
{
    constexpr qint64 kLane = 8192;
    static const quint32 pastLane = oxCrcPastZeros(kLane, kCrc32cPolynomial);
    quint64 first = ~crc;
    for (; size >= 3 * kLane; bytes += 3 * kLane, size -= 3 * kLane) {
        quint64 second = 0;
        quint64 third = 0;
        for (qint64 i = 0; i < kLane; i += 8) {
            first = _mm_crc32_u64(first, oxLoadWord(bytes + i));
            second = _mm_crc32_u64(second, oxLoadWord(bytes + kLane + i));
            third = _mm_crc32_u64(third, oxLoadWord(bytes + 2 * kLane + i));
        }
        first = oxCrcMultiply(pastLane, quint32(first), kCrc32cPolynomial) ^ quint32(second);
        first = oxCrcMultiply(pastLane, quint32(first), kCrc32cPolynomial) ^ quint32(third);
    }
    for (; size >= 8; bytes += 8, size -= 8)
        first = _mm_crc32_u64(first, oxLoadWord(bytes));
    quint32 rest = quint32(first);
    for (; size > 0; ++bytes, --size)
        rest = _mm_crc32_u8(rest, *bytes);
    return ~rest;
}
#endif

} // namespace

bool OxSceneChecksum::processorComputesCrc32c()
{
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("sse4.2");
    return has;
#else
    return false;
#endif
}

quint32 OxSceneChecksum::crc32cByTable(quint32 crc, const void* data, qint64 size)
{
    static const OxCrc32cTables tables;
    const auto& t = tables.table;
    const auto* bytes = static_cast<const uchar*>(data);
    crc = ~crc;
    for (; size >= 8; bytes += 8, size -= 8) {
        const quint64 word = oxLoadWord(bytes) ^ crc;
        crc = t[7][word & 0xff] ^ t[6][(word >> 8) & 0xff] ^ t[5][(word >> 16) & 0xff] ^ t[4][(word >> 24) & 0xff] ^
              t[3][(word >> 32) & 0xff] ^ t[2][(word >> 40) & 0xff] ^ t[1][(word >> 48) & 0xff] ^ t[0][word >> 56];
    }
    for (; size > 0; ++bytes, --size)
        crc = t[0][(crc ^ *bytes) & 0xff] ^ (crc >> 8);
    return ~crc;
}

quint32 OxSceneChecksum::of(Kind kind, const void* data, qint64 size)
{
    OxSceneChecksum checksum(kind);
    checksum.add(data, size);
    return checksum.value();
}

void OxSceneChecksum::add(const void* data, qint64 size)
{
    if (m_kind == Crc32) {
        m_value = quint32(crc32_z(m_value, static_cast<const Bytef*>(data), size_t(size)));
        return;
    }
#if defined(__x86_64__)
    if (processorComputesCrc32c()) {
        m_value = oxCrc32cByProcessor(m_value, static_cast<const uchar*>(data), size);
        return;
    }
#endif
    m_value = crc32cByTable(m_value, data, size);
}

// CRCs are linear: the change of the four bytes alone, carried past the bytes
// after them, is the change of the whole.
void OxSceneChecksum::replaceZeros(const char word[4], qint64 bytesAfter)
{
    const char zeros[4] = {0, 0, 0, 0};
    const quint32 change = of(m_kind, word, 4) ^ of(m_kind, zeros, 4);
    const quint32 polynomial = m_kind == Crc32 ? kCrc32Polynomial : kCrc32cPolynomial;
    m_value ^= oxCrcMultiply(oxCrcPastZeros(quint64(bytesAfter), polynomial), change, polynomial);
}
