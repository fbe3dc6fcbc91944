#pragma once

#include <cstdint>
#include <string>

// A note on a parameter for the tools that edit it: a name and a value held
// as text, of type FCDEffectParameter::INTEGER, BOOLEAN, FLOAT or STRING.
struct FCDEffectParameterAnnotation {
    std::string name;
    int32_t type = 0;
    std::string value;
};
