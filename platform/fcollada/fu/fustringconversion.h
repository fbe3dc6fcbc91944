#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fcollada_export.h"
#include "fmangleaxis.h"
#include "fmmatrix44.h"
#include "fmvector2.h"
#include "fmvector3.h"
#include "fmvector4.h"

// The kit's text forms of numbers, booleans, vectors and matrices. None of
// them depends on the C locale.
//
// Readers take a text pointer and the length that remains, so a chunk that is
// not NUL-terminated can be read in place: a read skips blanks (space, tab,
// CR, LF), reads one number, skips the rest of that token and the blanks
// after it, and advances pointer and length; it never reads past the length.
// A token that does not begin with a number reads as 0; integers out of
// range are clamped; unsigned readers accept no sign.
class FCOLLADA_EXPORT FUStringConversion {
public:
    static float ToFloat(const char*& text, size_t& remaining);
    static int32_t ToInt32(const char*& text, size_t& remaining);
    static uint32_t ToUInt32(const char*& text, size_t& remaining);
    static float ToFloat(const std::string& text);
    static int32_t ToInt32(const std::string& text);
    static uint32_t ToUInt32(const std::string& text);

    // False for a null or empty text and for one that begins with "0", "F" or "f".
    static bool ToBoolean(const char* text);

    static FMVector2 ToVector2(const std::string& text);
    static FMVector3 ToVector3(const std::string& text);
    // A text of only three numbers gets 1 as its fourth (an RGB colour).
    static FMVector4 ToVector4(const std::string& text);
    // Sixteen numbers row by row, as COLLADA writes a matrix.
    static FMMatrix44 ToMatrix(const std::string& text);
    // Axis x, y, z, then the angle.
    static FMAngleAxis ToAngleAxis(const std::string& text);

    // "0" within 1.1920929e-7 of zero; "INF", "-INF", "NaN"; otherwise the
    // shortest decimal that reads back to the same float (at most 10
    // significant digits, no trailing zeros), with an exponent ("1e+10") only
    // for magnitudes of 11 or more integer digits.
    static std::string ToString(float value);
    // The same text written at `buffer` (TEXT_CAPACITY characters at least),
    // for joining many numbers without a string each; returns its end.
    static constexpr size_t TEXT_CAPACITY = 64;
    static char* ToChars(char* buffer, float value);
    // Inline: a long index list formats millions of them, one call each.
    static char* ToChars(char* buffer, int32_t value) { return std::to_chars(buffer, buffer + TEXT_CAPACITY, value).ptr; }
    static char* ToChars(char* buffer, uint32_t value) { return std::to_chars(buffer, buffer + TEXT_CAPACITY, value).ptr; }
    static std::string ToString(int32_t value);
    static std::string ToString(uint32_t value);
    static std::string ToString(const FMVector2& value);
    static std::string ToString(const FMVector3& value);
    static std::string ToString(const FMVector4& value);
    // Row by row, sixteen numbers separated by single spaces.
    static std::string ToString(const FMMatrix44& value);

    // Splits at blanks; no empty entries.
    static std::vector<std::string> ToStringList(const std::string& text);
    // Upper-case hex digits, two per byte.
    static std::string ToHex(const uint8_t* data, size_t length);
    // Pairs of hex digits (either case); blanks between them are skipped, the
    // reading stops at the first other character and drops a lone last digit.
    static std::vector<uint8_t> FromHex(const std::string& text);
    // The value of one hex digit (either case); -1 for any other character.
    static int HexDigitValue(char c);
    // The blanks that separate the values of COLLADA text: space, tab, CR and LF.
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
};
