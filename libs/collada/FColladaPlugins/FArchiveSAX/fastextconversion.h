/*
 * Gives each value type listed here the same Read(text, value) call, so that templated code can
 * choose the conversion by overload. These overloads take a whole element text at once, whereas
 * ReadNumber takes one number per call and moves through a chunk, which suits lists of unknown
 * length.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "fmangleaxis.h"
#include "fmmatrix44.h"
#include "fmvector2.h"
#include "fmvector3.h"
#include "fmvector4.h"
#include "fudatetime.h"
#include "fustringconversion.h"

// The element texts of primitive handlers turned into values by the kit's
// conversions. False when the text leaves the value as it was (a date too
// short to read).
namespace FASTextConversion {

inline bool Read(const std::string& text, std::string& value)
{
    value = text;
    return true;
}
inline bool Read(const std::string& text, std::vector<std::string>& value)
{
    value = FUStringConversion::ToStringList(text);
    return true;
}
inline bool Read(const std::string& text, float& value)
{
    value = FUStringConversion::ToFloat(text);
    return true;
}
inline bool Read(const std::string& text, int32_t& value)
{
    value = FUStringConversion::ToInt32(text);
    return true;
}
// The value passes through a 32-bit integer even where long is 64 bits wide.
inline bool Read(const std::string& text, long& value)
{
    value = FUStringConversion::ToInt32(text);
    return true;
}
inline bool Read(const std::string& text, uint32_t& value)
{
    value = FUStringConversion::ToUInt32(text);
    return true;
}
inline bool Read(const std::string& text, bool& value)
{
    value = FUStringConversion::ToBoolean(text.c_str());
    return true;
}
inline bool Read(const std::string& text, FMVector2& value)
{
    value = FUStringConversion::ToVector2(text);
    return true;
}
inline bool Read(const std::string& text, FMVector3& value)
{
    value = FUStringConversion::ToVector3(text);
    return true;
}
inline bool Read(const std::string& text, FMVector4& value)
{
    value = FUStringConversion::ToVector4(text);
    return true;
}
inline bool Read(const std::string& text, FMMatrix44& value)
{
    value = FUStringConversion::ToMatrix(text);
    return true;
}
inline bool Read(const std::string& text, FMAngleAxis& value)
{
    value = FUStringConversion::ToAngleAxis(text);
    return true;
}
// The only Read whose result depends on the text; the other overloads return true whatever it
// holds.
inline bool Read(const std::string& text, FUDateTime& value)
{
    return value.FromString(text);
}

// Reads one number of a text chunk in place; false when only blanks remain.
template <class T> bool ReadNumber(const char*& text, size_t& remaining, T& value)
{
    // Leading blanks go first so that a chunk with nothing but blanks left is not taken for a
    // number. For " 12 7" the five remaining characters become four and the conversion starts at
    // the 1.
    while (remaining > 0 && (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')) {
        ++text;
        --remaining;
    }
    if (remaining == 0)
        return false;
    // float is tested first because std::is_signed is true for it as well and would send it to the
    // integer conversion.
    if constexpr (std::is_same<T, float>::value)
        value = T(FUStringConversion::ToFloat(text, remaining));
    else if constexpr (std::is_signed<T>::value)
        value = T(FUStringConversion::ToInt32(text, remaining));
    else
        value = T(FUStringConversion::ToUInt32(text, remaining));
    return true;
}

} // namespace FASTextConversion
