#pragma once

#include "shaderdescription.h"
#include "shaderparameter.h"

#include <string>
#include <utility>
#include <vector>

// A parameter of the name and type holding those default floats; every other
// field as a new parameter has it.
inline ShaderParameter shaderParameter(const std::string& name, SLO_TYPE type, std::vector<float> floats = {})
{
    ShaderParameter parameter;
    parameter.name = name;
    parameter.type = type;
    parameter.floats = std::move(floats);
    return parameter;
}

// A shader of the kind and name with those annotations and parameters.
inline ShaderDescription shaderDescription(int kind, const std::string& name,
                                           std::vector<std::pair<std::string, std::string>> annotations,
                                           std::vector<ShaderParameter> parameters)
{
    ShaderDescription description;
    description.kind = kind;
    description.name = name;
    description.annotations = std::move(annotations);
    description.parameters = std::move(parameters);
    return description;
}
