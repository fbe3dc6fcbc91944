#pragma once

#include "slo.h"

#include <string>
#include <vector>

// One parameter of a compiled shader, as shaderdl writes it and the shader query reads it.
struct ShaderParameter {
    std::string name;
    SLO_TYPE type = SLO_TYPE_SCALAR;
    bool output = false;
    bool uniform = true;
    std::string space;
    int arrayLength = 0;              // 0 for a single value
    std::vector<float> floats;        // default values of numeric types, element after element
    std::vector<std::string> strings; // default values of strings, one per element

    // Floats per element of a numeric type: 1, 3 or 16; 0 for strings and unknown types.
    static int componentCount(SLO_TYPE type);
    static const char* typeName(SLO_TYPE type);
    // SLO_TYPE_UNKNOWN for a name that is no parameter type.
    static SLO_TYPE typeFromName(const std::string& name);
    int elementCount() const { return arrayLength > 0 ? arrayLength : 1; }

    bool operator==(const ShaderParameter& other) const;
};
