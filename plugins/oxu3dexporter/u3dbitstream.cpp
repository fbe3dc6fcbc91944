/*
 * Packs values into 32-bit words, lowest bit first, through an arithmetic coder that narrows the
 * interval from m_low to m_high. Plain values are split into bytes, which skip the coder while its
 * interval is fully open; compressed values are coded as symbols whose frequencies come from the
 * context manager. Both paths share one bit buffer, so their order in the section is kept. flush
 * must come last, since it pushes out what the coder still holds.
 */
#include "u3dbitstream.h"

#include "u3dio.h"
#include "u3dstring.h"

#include <cstring>

namespace {

constexpr quint8 g_reversedNibble[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
constexpr quint32 g_halfBit = 0x8000;
constexpr quint32 g_quarterBit = 0x4000;
constexpr quint32 g_sixteenBits = 0xFFFF;

quint8 reversedByte(quint8 value)
{
    return quint8(g_reversedNibble[value & 0xF] << 4 | g_reversedNibble[value >> 4]);
}

} // namespace

U3DBitStream::U3DBitStream(U3DIO* sink, bool compressed) : m_compressed(compressed), m_sink(sink) {}

void U3DBitStream::writeU8(quint8 value)
{
    // With the whole interval open a byte of the fixed context codes as its
    // own eight bits, lowest first, and leaves the interval open again.
    if (m_low == 0 && m_high == g_sixteenBits && m_underflow == 0) {
        emitByte(value);
        return;
    }
    // The coder emits the highest bit first, so the byte is reversed to come out lowest bit first:
    // 1 becomes 128, hence symbol 129.
    writeSymbol(U3DContextManager::byteContext, quint32(reversedByte(value)) + 1);
}

void U3DBitStream::emitByte(quint8 value)
{
    // After compressed values the buffer may end inside a byte, so a byte can straddle two words:
    // with 28 bits held, 4 complete the word and 4 start the next.
    const quint64 bits = quint64(m_bitBuffer) | quint64(value) << m_bitCount;
    const int count = m_bitCount + 8;
    if (count < 32) {
        m_bitBuffer = quint32(bits);
        m_bitCount = count;
        return;
    }
    m_bitBuffer = quint32(bits);
    writeWord();
    m_bitBuffer = quint32(bits >> 32);
    m_bitCount = count - 32;
}

void U3DBitStream::writeU16(quint16 value)
{
    writeU8(quint8(value & 0xFF));
    writeU8(quint8(value >> 8));
}

void U3DBitStream::writeU32(quint32 value)
{
    writeU16(quint16(value & 0xFFFF));
    writeU16(quint16(value >> 16));
}

void U3DBitStream::writeU64(quint64 value)
{
    writeU32(quint32(value & 0xFFFFFFFF));
    writeU32(quint32(value >> 32));
}

void U3DBitStream::writeF32(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeU32(bits);
}

void U3DBitStream::writeF64(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeU64(bits);
}

void U3DBitStream::writeString(const U3DString& text)
{
    writeString(text.toByteArray());
}

void U3DBitStream::writeString(const QByteArray& bytes)
{
    writeU16(quint16(bytes.size()));
    for (char c : bytes)
        writeU8(quint8(c));
}

void U3DBitStream::writeCompressedU32(quint32 context, quint32 value)
{
    // Set even when the value then goes out plain, so flush adds its closing word in that case
    // too.
    if (m_compressed)
        m_compressedUsed = true;
    // A static context has no escape, so its values must lie below its range: context 1034 codes 0
    // to 9, and 10 is written plain.
    const bool codable = m_compressed && context > U3DContextManager::byteContext && context < U3DContextManager::compressedEnd &&
                         (U3DContextManager::isAdaptive(context) || value < m_contexts.totalRange(context));
    if (!codable) {
        writeU32(value);
        return;
    }
    // Symbol 0 is the escape, so values are shifted up by one. A value the context has not counted
    // goes out as escape plus plain value, and is learned only afterwards.
    if (!writeSymbol(context, value + 1)) {
        writeU32(value);
        m_contexts.addSymbol(context, value + 1);
    }
}

bool U3DBitStream::writeSymbol(quint32 context, quint32 symbol)
{
    const quint32 total = m_contexts.totalRange(context);
    quint32 cumulative = m_contexts.cumulativeFrequency(context, symbol);
    quint32 frequency = m_contexts.frequency(context, symbol);
    const bool escaped = frequency == 0 || symbol == 0;
    if (escaped) {
        symbol = 0;
        cumulative = m_contexts.cumulativeFrequency(context, 0);
        frequency = m_contexts.frequency(context, 0);
    }
    const quint64 range = quint64(m_high) - m_low + 1;
    // m_high comes first because both lines need the old m_low. From a full interval, cumulative 1
    // and frequency 2 of total 4 give 0x4000 to 0xBFFF.
    m_high = quint32(m_low + range * (cumulative + frequency) / total - 1);
    m_low = quint32(m_low + range * cumulative / total);
    // Counted only after the interval is narrowed, as a decoder can learn a symbol only once it
    // has decoded it.
    m_contexts.addSymbol(context, symbol);

    // A top bit shared by both ends is settled and can leave, followed by the postponed bits,
    // which are its opposite.
    while ((m_high & g_halfBit) == (m_low & g_halfBit)) {
        const quint32 bit = (m_high & g_halfBit) ? 1 : 0;
        emitBit(bit);
        for (; m_underflow > 0; --m_underflow)
            emitBit(bit ^ 1);
        m_low = (m_low << 1) & g_sixteenBits;
        m_high = ((m_high << 1) | 1) & g_sixteenBits;
    }
    // The ends straddle the middle too closely to settle a bit, so the interval is widened and a
    // bit postponed: 0x4000 to 0xBFFF becomes 0 to 0xFFFF with one pending.
    while ((m_low & g_quarterBit) && !(m_high & g_quarterBit)) {
        m_low = (m_low << 1) & g_sixteenBits;
        m_high = ((m_high << 1) & g_sixteenBits) | g_halfBit | 1;
        m_low &= ~g_halfBit;
        ++m_underflow;
    }
    return !escaped;
}

void U3DBitStream::emitBit(quint32 bit)
{
    m_bitBuffer |= bit << m_bitCount;
    if (++m_bitCount == 32)
        writeWord();
}

void U3DBitStream::writeWord()
{
    const char bytes[4] = {char(m_bitBuffer & 0xFF), char((m_bitBuffer >> 8) & 0xFF), char((m_bitBuffer >> 16) & 0xFF),
                           char(m_bitBuffer >> 24)};
    const int result = m_sink->writeBytes(bytes, 4);
    // Writing goes on after a failure; the caller reads the first one through sinkResult.
    if (result != 0 && m_sinkResult == 0)
        m_sinkResult = result;
    m_bytesWritten += 4;
    m_bitBuffer = 0;
    m_bitCount = 0;
}

void U3DBitStream::pad()
{
    if (m_bitCount != 0)
        writeWord();
}

U3DBitStream::Sizes U3DBitStream::flush()
{
    if (m_compressedUsed)
        writeU32(0);
    // Rounds up to whole bytes for the unpadded size: 13 bits count as 2 bytes, while the padded
    // size takes the full 4.
    m_bitCount = (m_bitCount + 7) & ~7;
    if (m_bitCount == 32)
        writeWord();
    Sizes sizes;
    sizes.unpadded = m_bytesWritten + quint32(m_bitCount / 8);
    pad();
    sizes.padded = m_bytesWritten;
    return sizes;
}
