/*
 * Gives the names and float counts of parameter types and compares parameters. Parsing, writing,
 * the report and the query records all rely on these counts to find their way through the flat
 * list of defaults.
 */
#include "shaderparameter.h"

#include <cstring>

namespace {
struct TypeName {
    SLO_TYPE type;
    const char* name;
};
// Types left out here, such as SLO_TYPE_SURFACE, cannot be parameter types: typeName gives
// "unknown" and no word leads to them.
const TypeName parameterTypeNames[] = {
    {SLO_TYPE_SCALAR, "float"},  {SLO_TYPE_COLOR, "color"},   {SLO_TYPE_POINT, "point"},   {SLO_TYPE_VECTOR, "vector"},
    {SLO_TYPE_NORMAL, "normal"}, {SLO_TYPE_MATRIX, "matrix"}, {SLO_TYPE_STRING, "string"},
};
} // namespace

// Also the stride from one array element to the next in floats, so changing a count shifts all
// later elements.
int ShaderParameter::componentCount(SLO_TYPE type)
{
    switch (type) {
    case SLO_TYPE_SCALAR:
        return 1;
    case SLO_TYPE_COLOR:
    case SLO_TYPE_POINT:
    case SLO_TYPE_VECTOR:
    case SLO_TYPE_NORMAL:
        return 3;
    case SLO_TYPE_MATRIX:
        return 16;
    default:
        return 0;
    }
}

const char* ShaderParameter::typeName(SLO_TYPE type)
{
    for (const TypeName& entry : parameterTypeNames)
        if (entry.type == type)
            return entry.name;
    return "unknown";
}

SLO_TYPE ShaderParameter::typeFromName(const std::string& name)
{
    for (const TypeName& entry : parameterTypeNames)
        if (name == entry.name)
            return entry.type;
    return SLO_TYPE_UNKNOWN;
}

// Floats are compared exactly, without tolerance, and a NaN default makes a parameter unequal even
// to itself.
bool ShaderParameter::operator==(const ShaderParameter& other) const
{
    return name == other.name && type == other.type && output == other.output && uniform == other.uniform &&
           space == other.space && arrayLength == other.arrayLength && floats == other.floats && strings == other.strings;
}
