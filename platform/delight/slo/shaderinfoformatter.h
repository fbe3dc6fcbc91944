#pragma once

#include "shaderdescription.h"

#include <string>

// The report shaderinfo prints: the kind and quoted name, then per parameter its quoted
// name and quoted storage/detail/type, and an indented "Default value: " line written
// as shading-language text (colours and points as "space" [x y z]).
class ShaderInfoFormatter {
public:
    static std::string format(const ShaderDescription& description);
    // The text after "Default value: " for one parameter.
    static std::string defaultValue(const ShaderParameter& parameter);
};
