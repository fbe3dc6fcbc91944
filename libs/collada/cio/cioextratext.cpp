/*
 * Converts booleans, numbers and node attributes to and from text. The attribute readers and ToInt
 * are built on the plain conversions, so the handling of missing or unreadable text is decided in
 * ToBool and TryDouble.
 */
#include "cioextratext.h"

#include <climits>
#include <cmath>
#include <sstream>
#include <strings.h>

#include "fcdenode.h"

const char* CioExtraText::FromBool(bool value)
{
    return value ? "true" : "false";
}

std::string CioExtraText::FromDouble(double value)
{
    std::ostringstream stream;
    // The classic locale keeps the decimal point a "." whatever the global locale is; the reader
    // sets the same one.
    stream.imbue(std::locale::classic());
    // 17 digits bring any finite double back unchanged; 0.1 is written as 0.10000000000000001.
    stream.precision(17);
    stream << value;
    return stream.str();
}

std::string CioExtraText::FromInt(int value)
{
    return std::to_string(value);
}

bool CioExtraText::ToBool(const std::string& text)
{
    return SameIgnoringCase(text, "true") || SameIgnoringCase(text, "yes");
}

double CioExtraText::ToDouble(const std::string& text)
{
    double value = 0.0;
    TryDouble(text, &value);
    return value;
}

bool CioExtraText::TryDouble(const std::string& text, double* value)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double read = 0.0;
    // Extraction stops at the first character that can't continue the number, so "2.5 cm" reads as
    // 2.5.
    if (!(stream >> read))
        return false;
    *value = read;
    return true;
}

int CioExtraText::ToInt(const std::string& text)
{
    // Read as a double first, so "2.9" gives 2.
    return ClampToInt(ToDouble(text));
}

int CioExtraText::ClampToInt(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it and for
    // values out of range.
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

std::string CioExtraText::Attribute(const FCDENode* node, const char* name)
{
    return node ? node->ReadAttribute(name) : std::string();
}

bool CioExtraText::BoolAttribute(const FCDENode* node, const char* name)
{
    return ToBool(Attribute(node, name));
}

double CioExtraText::DoubleAttribute(const FCDENode* node, const char* name)
{
    return ToDouble(Attribute(node, name));
}

FCDENode* CioExtraText::AddValueChild(FCDENode* parent, const char* name, double value)
{
    return parent->AddParameter(name, FromDouble(value));
}

bool CioExtraText::SameIgnoringCase(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

std::string CioExtraText::WithoutHash(const std::string& text)
{
    return !text.empty() && text[0] == '#' ? text.substr(1) : text;
}
