#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <fast_float/fast_float.h>
#include <optional>

#include "oxtextinputfile.h"

// The plain forms of OBJ numbers ("-1.25", "3e-2") and face corners ("v",
// "v/t", "v//n", "v/t/n"), read straight from a line's text in one pass;
// every other form is left to the token-by-token read, which gives the same
// values. The text read ends with a terminator ('\0') at `stop`; numbers and
// corner read lines that have ReadableBehind bytes behind their terminator,
// and take the digits eight at a time. Defined
// here, so that the reader's loop inlines them: they run for every number
// and corner of a file.
class OxObjPlainText {
public:
    // The references of one face corner as written; a missing UV or normal
    // field is absent. No member has a default: a face's corners are read
    // into room that is only set up as far as it is used.
    struct Corner {
        long long vertex;
        long long uv;
        long long normal;
        bool hasUV;
        bool hasNormal;
    };

    static constexpr size_t ReadableBehind = 8;

    // The first '\n' in [p, stop), or `stop`. Lines are short: sixteen bytes
    // are compared at once here rather than in a call.
    [[gnu::always_inline]] static char* lineEnd(char* p, char* stop);

    [[gnu::always_inline]] static bool isSeparator(char c) { return OxTextInputFile::isTokenSeparator(c); }

    [[gnu::always_inline]] static const char* skipSeparators(const char* p, const char* stop)
    {
        while (p < stop && isSeparator(*p))
            ++p;
        return p;
    }

    // Plain decimal text at `text`, short enough that its digits cannot
    // overflow, read in one correctly rounded step up to `stop`; `end`
    // receives where it stops. Other text gives nothing.
    [[gnu::always_inline]] static std::optional<float> number(const char* text, const char* stop, const char*& end)
    {
        if (const std::optional<float> value = shortDecimal<ByteDigits>(text, end))
            return value;
        return otherNumber(text, stop, end);
    }

    // The next `count` tokens of the line as plain numbers; false when there
    // are fewer or one is not plain.
    [[gnu::always_inline]] static bool numbers(const char* p, const char* stop, float* values, int count)
    {
        for (int i = 0; i < count; ++i) {
            p = skipSeparators(p, stop);
            std::optional<float> value = shortDecimal<WordDigits>(p, p);
            if (!value)
                value = otherNumber(p, stop, p);
            // A number is plain only when its whole token is read.
            if (!value || !isSeparator(*p))
                return false;
            values[i] = *value;
        }
        return true;
    }

    // A corner of a plain form ending at a separator, read from `p` on; false
    // for any other form.
    [[gnu::always_inline]] static bool corner(const char*& p, Corner& corner)
    {
        corner.hasUV = false;
        corner.hasNormal = false;
        corner.uv = 0;
        corner.normal = 0;
        if (!index<WordDigits>(p, corner.vertex))
            return false;
        if (*p == '/') {
            ++p;
            if (*p != '/') {
                if (!index<WordDigits>(p, corner.uv))
                    return false;
                corner.hasUV = true;
            }
            if (*p == '/') {
                ++p;
                if (!index<WordDigits>(p, corner.normal))
                    return false;
                corner.hasNormal = true;
            }
        }
        return isSeparator(*p);
    }

private:
    // How digit runs are read: a byte at a time, or a word at a time where
    // the text has ReadableBehind bytes behind its terminator.
    enum DigitReading { ByteDigits, WordDigits };

    static constexpr long kLongestNumber = 32;
    // Longer digit runs saturate, as the token read has them.
    static constexpr long kLongestIndex = 12;

    [[gnu::always_inline]] static bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

    // The plain forms shortDecimal leaves, as from_chars reads them.
    [[gnu::noinline]] static std::optional<float> otherNumber(const char* text, const char* stop, const char*& end)
    {
        // from_chars also reads "inf" and "nan", which are no plain numbers.
        const char first = text < stop && *text == '-' ? text[1] : *text;
        if (text == stop || !(isDigit(first) || first == '.'))
            return std::nullopt;
        float value = 0.0f;
        fast_float::from_chars_result read = fast_float::from_chars(text, stop, value);
        if (read.ec != std::errc() || read.ptr - text > kLongestNumber)
            return std::nullopt;
        // Only an exponent leaves the range of normal numbers; such text is
        // read as the standard library reads it, which tells what it cannot hold.
        if (!std::isnormal(value) && (value != 0.0f || hasExponent(text, read.ptr))) {
            const std::from_chars_result exact = std::from_chars(text, stop, value);
            if (exact.ec != std::errc())
                return std::nullopt;
            read.ptr = exact.ptr;
        }
        end = read.ptr;
        return value;
    }

    static bool hasExponent(const char* p, const char* end)
    {
        for (; p < end; ++p)
            if (*p == 'e' || *p == 'E')
                return true;
        return false;
    }

    // The commonest form, "-12.345678": up to 19 digits around a point and no
    // exponent. Its digits as an integer and the power of ten are exact in
    // double precision, so the quotient is the decimal correctly rounded to
    // double; rounding that to float gives the decimal correctly rounded to
    // float unless the quotient lies just between two floats, which is left
    // to from_chars. Nothing for any other text. The text's terminator ends
    // it, so that no test needs the text's end.
    template <DigitReading Reading>
    [[gnu::always_inline]] static std::optional<float> shortDecimal(const char* text, const char*& end)
    {
        static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const char* p = text;
        const bool negative = *p == '-';
        p += negative;
        uint64_t digits = 0;
        // Integer parts are mostly a digit or two, which take less a byte at a time.
        int count = digitRun<ByteDigits>(p, digits);
        int fraction = 0;
        if (*p == '.') {
            ++p;
            fraction = digitRun<Reading>(p, digits);
            count += fraction;
        }
        if (count == 0 || (count > 15 && (count > 19 || digits > (uint64_t(1) << 53))) || *p == 'e' || *p == 'E')
            return std::nullopt;
        const double quotient = double(digits) / kPowersOfTen[fraction];
        uint64_t bits = 0;
        std::memcpy(&bits, &quotient, sizeof bits);
        // The 29 bits a float lacks: one followed by zeros is a tie between two floats.
        if ((bits & 0x1FFFFFFFu) == 0x10000000u)
            return std::nullopt;
        end = p;
        const float value = float(quotient);
        return negative ? -value : value;
    }

    // A signed index of one to kLongestIndex digits at `p`; `p` moves past it.
    template <DigitReading Reading> [[gnu::always_inline]] static bool index(const char*& p, long long& value)
    {
        uint64_t read = 0;
        if constexpr (Reading == WordDigits) {
            // Most indices are unsigned and shorter than a word: one step reads them.
            const int digits = eightDigits(p, read);
            if (digits > 0 && digits < 8) {
                value = static_cast<long long>(read);
                p += digits;
                return true;
            }
            read = 0;
        }
        const char* at = p;
        const bool negative = *at == '-';
        at += negative || *at == '+';
        const int count = digitRun<Reading>(at, read);
        if (count == 0 || count > kLongestIndex)
            return false;
        value = negative ? -static_cast<long long>(read) : static_cast<long long>(read);
        p = at;
        return true;
    }

    // The run of digits at `p` appended to `value` (which wraps for runs too
    // long for it; they are refused by their length); returns its length,
    // `p` moved past it. The text ends with a byte that is no digit.
    template <DigitReading Reading> [[gnu::always_inline]] static int digitRun(const char*& p, uint64_t& value)
    {
        // In locals: text may alias anything, so a store through a reference
        // would make every byte be read again.
        const char* const start = p;
        const char* at = p;
        uint64_t read = value;
        if constexpr (Reading == WordDigits) {
            for (int digits = 8; digits == 8; at += digits)
                digits = eightDigits(at, read);
        } else {
            for (unsigned digit; (digit = static_cast<unsigned char>(*at) - unsigned('0')) < 10; ++at)
                read = read * 10 + digit;
        }
        p = at;
        value = read;
        return int(at - start);
    }

    // The run of up to eight digits in the eight bytes at `at` appended to
    // `value`, as the byte-by-byte read appends them (wrapping alike); returns
    // its length.
    [[gnu::always_inline]] static int eightDigits(const char* at, uint64_t& value)
    {
        static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte of the text is the word's lowest");
        static constexpr uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        // Each byte's value less '0'; a digit's is below 10. Adding 0x76 sets
        // the high bit of every other byte (a carry out of a byte that is no
        // digit only reaches bytes behind the first that is none).
        const uint64_t values = word ^ 0x3030303030303030u;
        const uint64_t notDigits = ((values + 0x7676767676767676u) | values) & 0x8080808080808080u;
        const int count = notDigits == 0 ? 8 : __builtin_ctzll(notDigits) / 8;
        if (count == 0)
            return 0;
        // The digits, first one highest, as an integer: the first byte holds
        // the first digit, so the run is moved to the top and the bytes below
        // it read as leading zeros.
        uint64_t digits = values << (8 * (8 - count));
        digits = (digits * 10) + (digits >> 8);
        digits = (((digits & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
                  (((digits >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
                 32;
        value = value * kPowersOfTen[count] + digits;
        return count;
    }
};

inline char* OxObjPlainText::lineEnd(char* p, char* stop)
{
#ifdef __SSE2__
    for (; stop - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto newlines = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
        if (newlines != 0)
            return p + __builtin_ctz(newlines);
    }
#endif
    auto* found = static_cast<char*>(std::memchr(p, '\n', size_t(stop - p)));
    return found ? found : stop;
}
