#include "oxobjlinecounter.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "oxtextinputfile.h"

namespace {

// Bit i stands for byte i of a window of 64 bytes.
struct WindowBits {
    uint64_t lineEnds = 0;
    uint64_t separators = 0; // token separators, as OxTextInputFile splits tokens
    uint64_t backslashes = 0;
};

WindowBits bitsOf(const char* window)
{
    WindowBits bits;
#if defined(__SSE2__)
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + 16 * part));
        const auto is = [&bytes](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
        // '\t', '\v', '\f' and '\r' are the control characters from '\t' to '\r' but '\n'.
        const __m128i control = _mm_andnot_si128(is('\n'), _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('\t' - 1)),
                                                                         _mm_cmplt_epi8(bytes, _mm_set1_epi8('\r' + 1))));
        const __m128i separators = _mm_or_si128(control, _mm_or_si128(is(' '), is('\0')));
        const auto mask = [part](__m128i found) { return uint64_t(uint16_t(_mm_movemask_epi8(found))) << (16 * part); };
        bits.lineEnds |= mask(is('\n'));
        bits.separators |= mask(separators);
        bits.backslashes |= mask(is('\\'));
    }
#else
    for (int i = 0; i < 64; ++i) {
        const uint64_t bit = uint64_t(1) << i;
        bits.lineEnds |= window[i] == '\n' ? bit : 0;
        bits.separators |= OxTextInputFile::isTokenSeparator(window[i]) ? bit : 0;
        bits.backslashes |= window[i] == '\\' ? bit : 0;
    }
#endif
    return bits;
}

// The bits below bit `n` (0 to 64).
uint64_t bitsBelow(unsigned n)
{
    return n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1;
}

// Without the popcount instruction, which not every x86-64 has.
size_t bitCount(uint64_t bits)
{
    bits -= (bits >> 1) & 0x5555555555555555ULL;
    bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return size_t((bits * 0x0101010101010101ULL) >> 56);
}

unsigned lowestBit(uint64_t bits)
{
    return unsigned(__builtin_ctzll(bits));
}

} // namespace

OxObjLineCounter::OxObjLineCounter(bool includeUVs) : m_includeUVs(includeUVs) {}

void OxObjLineCounter::countLines(const char* text, size_t length)
{
    // The line being looked at: its tokens so far, where its first starts, and whether it holds a '\\'.
    size_t tokens = 0;
    const char* firstToken = nullptr;
    bool backslash = false;
    uint64_t afterBoundary = 1; // a token starts at the first byte unless it is a separator
    for (size_t at = 0; at < length; at += 64) {
        const uint64_t inText = bitsBelow(unsigned(length - at < 64 ? length - at : 64));
        const WindowBits bits = bitsOf(text + at);
        const uint64_t lineEnds = bits.lineEnds & inText;
        const uint64_t boundaries = bits.separators | lineEnds | ~inText;
        const uint64_t starts = ~boundaries & ((boundaries << 1) | afterBoundary);
        afterBoundary = boundaries >> 63;
        const uint64_t backslashes = bits.backslashes & inText;
        const auto take = [&](uint64_t part) {
            tokens += bitCount(starts & part);
            if (!firstToken && (starts & part))
                firstToken = text + at + lowestBit(starts & part);
            backslash = backslash || (backslashes & part);
        };
        unsigned lineStart = 0; // the first bit of this window in the line being looked at
        for (uint64_t pending = lineEnds; pending; pending &= pending - 1) {
            const unsigned end = lowestBit(pending);
            take(bitsBelow(end) & ~bitsBelow(lineStart));
            countLine(firstToken, text + at + end, tokens, backslash);
            tokens = 0;
            firstToken = nullptr;
            backslash = false;
            lineStart = end + 1;
        }
        take(~bitsBelow(lineStart));
    }
    if (length > 0 && text[length - 1] != '\n')
        countLine(firstToken, text + length, tokens, backslash); // the last line has no line end
}

void OxObjLineCounter::countLine(const char* firstToken, const char* end, size_t tokens, bool backslash)
{
    ++m_counts.lines;
    if (!firstToken)
        return;
    const char* p = firstToken;
    switch (*p) {
    case '}': // an end mark
        m_counts.needsSinglePass = true;
        break;
    case 'f':
        // One corner per token after the keyword, as a face is read; a face
        // continued on the next line is read by a single pass.
        m_counts.needsSinglePass = m_counts.needsSinglePass || backslash;
        m_counts.triangles += tokens == 4;
        m_counts.quads += tokens == 5;
        m_counts.polygons += tokens > 5;
        break;
    case 'v': {
        const char second = p + 1 < end ? p[1] : '\0';
        if (OxTextInputFile::isTokenSeparator(second))
            ++m_counts.vertices;
        else if (m_includeUVs && second == 't')
            ++m_counts.uvs;
        else if (second == 'n' && (p + 2 == end || OxTextInputFile::isTokenSeparator(p[2])))
            ++m_counts.normals;
        break;
    }
    default:
        break;
    }
}
