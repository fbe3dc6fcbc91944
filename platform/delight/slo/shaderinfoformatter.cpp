/*
 * Builds the report text from a parsed description. Each parameter's default passes through one of
 * two element forms: a single value uses the plain form, while array elements that are triples get
 * a type cast in front. Both index straight into the default lists, so these must hold as many
 * values as type and array length call for, as SdlFile::fromText ensures.
 */
#include "shaderinfoformatter.h"

#include "slotext.h"

namespace shaderinfoformatter {

// Numbers use the default six digits here, fewer than the nine in the description file, so the
// report may round.
std::string joined(const float* values, int count, const char* separator)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? separator : "") + SloText::number(values[i]);
    return out;
}

// One element: 0.5, "text", "rgb" [1 1 1], or matrix "current" (1,0,...).
std::string element(const ShaderParameter& p, int index)
{
    if (p.type == SLO_TYPE_STRING)
        return SloText::quoted(p.strings[size_t(index)]);
    int n = ShaderParameter::componentCount(p.type);
    // Elements lie one after another, n floats each: element 2 of a color array starts at float 6.
    const float* values = p.floats.data() + index * n;
    if (n == 1)
        return SloText::number(values[0]);
    if (n == 16)
        return "matrix " + SloText::quoted(p.space) + " (" + joined(values, n, ",") + ")";
    return SloText::quoted(p.space) + " [" + joined(values, n, " ") + "]";
}

// Array elements in shading-language form, as the type cast that reads them back.
std::string arrayElement(const ShaderParameter& p, int index)
{
    // Only triples differ from element(): a color gives color "rgb" (1,1,1) instead of "rgb" [1 1
    // 1].
    int n = ShaderParameter::componentCount(p.type);
    if (n != 3)
        return element(p, index);
    return std::string(ShaderParameter::typeName(p.type)) + " " + SloText::quoted(p.space) + " (" +
           joined(p.floats.data() + index * n, n, ",") + ")";
}

} // namespace shaderinfoformatter

// An array of two floats gives {0.5, 1}; a length of 0 means a single value, printed without
// braces.
std::string ShaderInfoFormatter::defaultValue(const ShaderParameter& p)
{
    if (p.arrayLength == 0)
        return shaderinfoformatter::element(p, 0);
    std::string out = "{";
    for (int i = 0; i < p.arrayLength; ++i)
        out += (i ? ", " : "") + shaderinfoformatter::arrayElement(p, i);
    return out + "}";
}

std::string ShaderInfoFormatter::format(const ShaderDescription& d)
{
    std::string out = std::string(ShaderDescription::kindName(d.kind)) + " " + SloText::quoted(d.name) + "\n";
    for (const ShaderParameter& p : d.parameters) {
        // Type and storage are joined before quoting, for example "output parameter varying
        // color[3]".
        std::string type = std::string(p.output ? "output " : "") + "parameter " + (p.uniform ? "uniform " : "varying ") +
                           ShaderParameter::typeName(p.type);
        if (p.arrayLength > 0)
            type += "[" + std::to_string(p.arrayLength) + "]";
        out += "    " + SloText::quoted(p.name) + " " + SloText::quoted(type) + "\n";
        out += "        Default value: " + defaultValue(p) + "\n";
    }
    return out;
}
