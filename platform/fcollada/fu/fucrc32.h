#pragma once

#include <cstddef>
#include <cstdint>

#include "fcollada_export.h"

// The standard CRC-32 (polynomial 0xEDB88320, all-ones start, final
// complement) with which the kit keys names and target paths.
class FCOLLADA_EXPORT FUCrc32 {
public:
    static uint32_t CRC32(const void* data, size_t length);
    // Of a NUL-terminated text; 0 for null.
    static uint32_t CRC32(const char* text);
};
