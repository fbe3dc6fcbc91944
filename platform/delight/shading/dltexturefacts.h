#pragma once

#include "dlshader.h"

#include <string>

// What textureinfo tells about a texture file: "resolution" (width and height), "type"
// ("texture", "environment" or "shadow") and "channels".
class DlTextureFacts {
public:
    // The facts of the file at path; empty when it cannot be read as a texture, an
    // environment or a shadow map.
    static DlShaderValues read(const std::string& path);
};
