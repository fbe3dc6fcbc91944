/*
 * Reads numbers by moving a cursor through the text: takeToken finds the bounds of one token and
 * std::from_chars parses it in place, without a copy. The string overloads set up a cursor of
 * their own and use the same readers. The vector and matrix readers fill arrays that already hold
 * defaults, so numbers missing from the text keep them. Float output runs through ToChars, which
 * ToString and then joinFloats build on.
 */
#include "fustringconversion.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Moves pointer and length in step, so text + remaining stays the end of the input.
void skipBlanks(const char*& text, size_t& remaining)
{
    while (remaining > 0 && FUStringConversion::IsBlank(*text)) {
        ++text;
        --remaining;
    }
}

// The current token's bounds; afterwards the text stands after the token and
// the blanks that follow it.
struct Token {
    // Both point into the caller's text, so a token is valid only as long as that text is.
    const char* begin;
    const char* end;
};

Token takeToken(const char*& text, size_t& remaining)
{
    skipBlanks(text, remaining);
    // If nothing is left, both bounds stay equal; from_chars reports an error for such a token and
    // the number readers return 0.
    Token token{text, text};
    while (remaining > 0 && !FUStringConversion::IsBlank(*text)) {
        ++text;
        --remaining;
    }
    token.end = text;
    // Eating the blanks here lets callers take remaining > 0 to mean that another token follows.
    skipBlanks(text, remaining);
    return token;
}

// A token of at most nine decimal digits (an index, mostly) read in the same
// pass that finds its end; false, the text untouched but for the blanks
// before it, for any other token.
template <class T> bool readShortDecimal(const char*& text, size_t& remaining, T& value)
{
    skipBlanks(text, remaining);
    uint32_t digits = 0;
    size_t n = 0;
    // Nine digits give at most 999999999, which fits int32_t and uint32_t, so the sum needs no
    // overflow check. The unsigned cast turns characters below '0' into large values, so one
    // comparison covers both ends.
    while (n < remaining && n < 9 && unsigned(text[n] - '0') < 10) {
        digits = digits * 10 + uint32_t(text[n] - '0');
        ++n;
    }
    // A sign, a tenth digit or a character such as '.' leads here; the cursor has not moved past
    // the token's start, so readInteger can parse it again.
    if (n == 0 || (n < remaining && !FUStringConversion::IsBlank(text[n])))
        return false;
    text += n;
    remaining -= n;
    skipBlanks(text, remaining);
    value = T(digits);
    return true;
}

// Tries the short form first. Other tokens go to from_chars, which stops at the first character it
// cannot use: "12.5" gives 12 and "-7x" gives -7.
template <class T> T readInteger(const char*& text, size_t& remaining)
{
    T quick = 0;
    if (readShortDecimal(text, remaining, quick))
        return quick;
    Token token = takeToken(text, remaining);
    const char* begin = token.begin;
    // from_chars accepts no leading plus, so it is stepped over for signed types; for unsigned
    // ones it stays and "+7" reads as 0.
    if (std::is_signed<T>::value && begin < token.end && *begin == '+')
        ++begin;
    T value = 0;
    const auto result = std::from_chars(begin, token.end, value);
    // On overflow from_chars leaves value unchanged, so the sign picks the limit: "-3000000000" as
    // int32_t gives -2147483648.
    if (result.ec == std::errc::result_out_of_range)
        return begin < token.end && *begin == '-' ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return result.ec == std::errc() ? value : T(0);
}

float readFloat(const char*& text, size_t& remaining)
{
    Token token = takeToken(text, remaining);
    const char* begin = token.begin;
    if (begin < token.end && *begin == '+')
        ++begin;
    float value = 0.0f;
    const auto result = std::from_chars(begin, token.end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large gives the signed infinity, too small zero.
        double wide = 0.0;
        // from_chars reports overflow and underflow with the same code, so a second parse as
        // double tells them apart: 1e39 is above 1 and becomes infinity, 1e-50 becomes 0.
        std::from_chars(begin, token.end, wide);
        return std::fabs(wide) > 1.0 ? std::copysign(std::numeric_limits<float>::infinity(), float(wide)) : 0.0f;
    }
    return result.ec == std::errc() ? value : 0.0f;
}

// Stops after N numbers or at the end of the text. Entries from count onward keep what the caller
// put there, so callers must initialise the array.
template <size_t N> void readFloats(const std::string& text, float (&values)[N], size_t& count)
{
    const char* cursor = text.data();
    size_t remaining = text.size();
    count = 0;
    // Without this a text of blanks alone would count as one number, read as 0.
    skipBlanks(cursor, remaining);
    while (count < N && remaining > 0)
        values[count++] = readFloat(cursor, remaining);
}

std::string joinFloats(const float* values, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += FUStringConversion::ToString(values[i]);
    }
    return text;
}

} // namespace

float FUStringConversion::ToFloat(const char*& text, size_t& remaining)
{
    return readFloat(text, remaining);
}

int32_t FUStringConversion::ToInt32(const char*& text, size_t& remaining)
{
    return readInteger<int32_t>(text, remaining);
}

uint32_t FUStringConversion::ToUInt32(const char*& text, size_t& remaining)
{
    return readInteger<uint32_t>(text, remaining);
}

float FUStringConversion::ToFloat(const std::string& text)
{
    const char* cursor = text.data();
    size_t remaining = text.size();
    return readFloat(cursor, remaining);
}

int32_t FUStringConversion::ToInt32(const std::string& text)
{
    const char* cursor = text.data();
    size_t remaining = text.size();
    return readInteger<int32_t>(cursor, remaining);
}

uint32_t FUStringConversion::ToUInt32(const std::string& text)
{
    const char* cursor = text.data();
    size_t remaining = text.size();
    return readInteger<uint32_t>(cursor, remaining);
}

bool FUStringConversion::ToBoolean(const char* text)
{
    return text != nullptr && *text != '\0' && *text != '0' && *text != 'F' && *text != 'f';
}

FMVector2 FUStringConversion::ToVector2(const std::string& text)
{
    float v[2] = {0, 0};
    size_t count = 0;
    readFloats(text, v, count);
    return {v[0], v[1]};
}

FMVector3 FUStringConversion::ToVector3(const std::string& text)
{
    float v[3] = {0, 0, 0};
    size_t count = 0;
    readFloats(text, v, count);
    return {v[0], v[1], v[2]};
}

FMVector4 FUStringConversion::ToVector4(const std::string& text)
{
    float v[4] = {0, 0, 0, 0};
    size_t count = 0;
    readFloats(text, v, count);
    // Depends on the count, not on the value, so an explicit fourth number of 0 is kept: "1 2 3"
    // gives 1 2 3 1, "1 2 3 0" stays as written.
    return {v[0], v[1], v[2], count == 3 ? 1.0f : v[3]};
}

FMMatrix44 FUStringConversion::ToMatrix(const std::string& text)
{
    // Starts as the identity, so a text with fewer than sixteen numbers keeps identity values in
    // the remaining places.
    float v[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    size_t count = 0;
    readFloats(text, v, count);
    FMMatrix44 result;
    // The first index of m is the column, so the text's rows are transposed on the way in: the
    // fourth number, v[3], is row 0, column 3 and lands in m[3][0].
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result.m[column][row] = v[row * 4 + column];
    return result;
}

FMAngleAxis FUStringConversion::ToAngleAxis(const std::string& text)
{
    float v[4] = {0, 0, 0, 0};
    size_t count = 0;
    readFloats(text, v, count);
    return {{v[0], v[1], v[2]}, v[3]};
}

std::string FUStringConversion::ToString(float value)
{
    char buffer[TEXT_CAPACITY];
    // ToChars writes no terminating NUL; the end it returns is what bounds the string.
    return std::string(buffer, ToChars(buffer, value));
}

char* FUStringConversion::ToChars(char* buffer, float value)
{
    const auto copy = [buffer](const char* text) {
        char* end = buffer;
        while (*text != '\0')
            *end++ = *text++;
        return end;
    };
    if (std::isnan(value))
        return copy("NaN");
    if (std::isinf(value))
        return copy(value < 0 ? "-INF" : "INF");
    // This also writes negative zero as "0", without its sign.
    if (std::fabs(value) <= 1.1920929e-7f)
        return copy("0");
    // The format is named because to_chars would otherwise pick the shorter form and write 100000
    // as "1e+05". The fixed form is kept below 1e10, which also bounds the text's length.
    const auto format = std::fabs(value) >= 1e10f ? std::chars_format::scientific : std::chars_format::fixed;
    return std::to_chars(buffer, buffer + TEXT_CAPACITY, value, format).ptr;
}

std::string FUStringConversion::ToString(int32_t value)
{
    return std::to_string(value);
}

std::string FUStringConversion::ToString(uint32_t value)
{
    return std::to_string(value);
}

std::string FUStringConversion::ToString(const FMVector2& value)
{
    // Reads the components as an array that starts at x, so they must lie next to each other in
    // memory, in order; the two overloads below rely on the same.
    return joinFloats(&value.x, 2);
}

std::string FUStringConversion::ToString(const FMVector3& value)
{
    return joinFloats(&value.x, 3);
}

std::string FUStringConversion::ToString(const FMVector4& value)
{
    return joinFloats(&value.x, 4);
}

std::string FUStringConversion::ToString(const FMMatrix44& value)
{
    // Undoes the transposition of ToMatrix: m[3][0] is written as the fourth number.
    float rows[16];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            rows[row * 4 + column] = value.m[column][row];
    return joinFloats(rows, 16);
}

std::vector<std::string> FUStringConversion::ToStringList(const std::string& text)
{
    std::vector<std::string> list;
    const char* cursor = text.data();
    size_t remaining = text.size();
    while (remaining > 0) {
        Token token = takeToken(cursor, remaining);
        // A text made only of blanks yields one empty token, which is dropped here.
        if (token.end > token.begin)
            list.emplace_back(token.begin, token.end);
    }
    return list;
}

std::string FUStringConversion::ToHex(const uint8_t* data, size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        // The high half comes first, as FromHex expects: 0x4A gives "4A".
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0x0F];
    }
    return text;
}

int FUStringConversion::HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::vector<uint8_t> FUStringConversion::FromHex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    // Holds the first digit of a pair until its partner arrives. Since 0 is a valid digit, -1
    // marks that none is waiting; blanks leave it alone, so "4 A" still gives 0x4A.
    int high = -1;
    for (char c : text) {
        if (IsBlank(c))
            continue;
        const int value = HexDigitValue(c);
        if (value < 0)
            break;
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(uint8_t(high << 4 | value));
            high = -1;
        }
    }
    return bytes;
}
