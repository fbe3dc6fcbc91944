#pragma once

#include <cstdint>

// The kit's message codes the archive reports, spelled once.
namespace FASCode {
constexpr uint32_t MALFORMED_XML = 1;
constexpr uint32_t PARSE_EXCEPTION = 2;
constexpr uint32_t UNEXPECTED_ELEMENT = 3;
constexpr uint32_t MISSING_ELEMENT = 4;
constexpr uint32_t UNKNOWN_ELEMENT_PARSING = 5;
constexpr uint32_t INVALID_URI = 7;
constexpr uint32_t WRITE_FAILED = 8;
constexpr uint32_t SIZE_MISMATCH = 14;
constexpr uint32_t UNKNOWN_ATTRIBUTE = 73;
constexpr uint32_t UNKNOWN_ELEMENT = 165;
constexpr uint32_t LOADED = 199;
constexpr uint32_t WRITTEN = 200;
} // namespace FASCode

// Where an entity's note travels: a node of the entity extra's default type.
namespace FASNote {
constexpr const char* PROFILE = "FCOLLADA";
constexpr const char* NODE = "user_properties";
} // namespace FASNote
