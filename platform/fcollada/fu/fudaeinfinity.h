#pragma once

#include "fcollada_export.h"

// What an animation curve does before its first and after its last key.
class FCOLLADA_EXPORT FUDaeInfinity {
public:
    enum Infinity { CONSTANT = 0, LINEAR, CYCLE, CYCLE_RELATIVE, OSCILLATE, UNKNOWN, DEFAULT = CONSTANT };

    // "CONSTANT", "LINEAR", "CYCLE", "CYCLE_RELATIVE", "OSCILLATE"; "UNKNOWN" otherwise.
    static const char* ToString(Infinity value);
    // An unknown name reads as CONSTANT.
    static Infinity FromString(const char* text);
};
