#pragma once

#include "fcollada_export.h"

// Geometry input semantics, numbered as the kit's sources carry them.
class FCOLLADA_EXPORT FUDaeGeometryInput {
public:
    enum Semantic {
        POSITION = 0,
        VERTEX,
        NORMAL,
        GEOTANGENT,
        GEOBINORMAL,
        TEXCOORD,
        TEXTANGENT,
        TEXBINORMAL,
        UV,
        COLOR,
        EXTRA,
        POINT_SIZE,
        POINT_ROTATION,
        UNKNOWN = -1
    };

    // The COLLADA names: "POSITION", "VERTEX", "NORMAL", "TANGENT", "BINORMAL",
    // "TEXCOORD", "TEXTANGENT", "TEXBINORMAL", "UV", "COLOR", "EXTRA",
    // "POINT_SIZE", "POINT_ROT"; "UNKNOWN" otherwise.
    static const char* ToString(Semantic value);
    static Semantic FromString(const char* text);
};
