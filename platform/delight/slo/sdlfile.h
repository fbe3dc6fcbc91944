#pragma once

#include "shaderdescription.h"

#include <string>

// The compiled-shader description file (".sdl"): a versioned line-based text format.
//
//   sdl 1
//   shader surface "plastic"
//   annotation "key" "text"
//   parameter "Ks" float uniform input "" 0 0.5
//   end
//
// A parameter line holds name, type, detail, direction, space, array length (0 for a
// single value) and the default values, element after element; strings are quoted.
class SdlFile {
public:
    static constexpr int version = 1;

    static std::string toText(const ShaderDescription& description);
    // Fills description from text; on failure returns false and sets error to "line N: reason".
    static bool fromText(const std::string& text, ShaderDescription& description, std::string& error);

    // Writes atomically; a failed write leaves an older file untouched. The shader's
    // code, when given, follows the description.
    static bool write(const ShaderDescription& description, const std::string& path, std::string& error,
                      const std::string& code = std::string());
    // On failure error reads "<path>: reason" or "<path>: line N: reason".
    static bool read(const std::string& path, ShaderDescription& description, std::string& error);
};
