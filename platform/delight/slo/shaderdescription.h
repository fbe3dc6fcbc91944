#pragma once

#include "shaderparameter.h"

#include <string>
#include <utility>
#include <vector>

// What a compiled shader tells about itself: kind, name, parameters in declaration order, annotations.
struct ShaderDescription {
    int kind = SLO_KIND_SURFACE; // one of the SLO_KIND_ values
    std::string name;
    std::vector<ShaderParameter> parameters;
    std::vector<std::pair<std::string, std::string>> annotations; // key, text; in order of first use

    // SLO_KIND_NONE for a word that names no shader kind.
    static int kindFromName(const std::string& word);
    static const char* kindName(int kind);

    // Adds or replaces the annotation of that key.
    void setAnnotation(const std::string& key, const std::string& text);
    bool operator==(const ShaderDescription& other) const;
};
