#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "OxaCollada_export.h"

// A list of COLLADA value names and the numbers the model keeps for them;
// any other text reads as the list's unknown number.
struct OXACOLLADA_EXPORT FASNameTable {
    std::vector<std::pair<const char*, int32_t>> entries;
    int32_t unknown;

    int32_t ValueOf(const std::string& name) const;
    // The name of the number, or the fallback when it has none.
    const char* NameOf(int32_t value, const char* fallback = "UNKNOWN") const;
};

// The name lists of effect import and export: sampler wraps and filters and
// the OpenGL enumerations of render states.
namespace FASEffectNames {
OXACOLLADA_EXPORT extern const FASNameTable WRAPS;
OXACOLLADA_EXPORT extern const FASNameTable FILTERS;
OXACOLLADA_EXPORT extern const FASNameTable COMPARISONS;
OXACOLLADA_EXPORT extern const FASNameTable BLEND_FACTORS;
OXACOLLADA_EXPORT extern const FASNameTable EQUATIONS;
OXACOLLADA_EXPORT extern const FASNameTable FACES;
OXACOLLADA_EXPORT extern const FASNameTable MATERIALS;
OXACOLLADA_EXPORT extern const FASNameTable FOG_MODES;
OXACOLLADA_EXPORT extern const FASNameTable FOG_COORDINATE_SOURCES;
OXACOLLADA_EXPORT extern const FASNameTable FRONT_FACES;
OXACOLLADA_EXPORT extern const FASNameTable LIGHT_MODEL_COLOR_CONTROLS;
OXACOLLADA_EXPORT extern const FASNameTable LOGIC_OPERATIONS;
OXACOLLADA_EXPORT extern const FASNameTable POLYGON_MODES;
OXACOLLADA_EXPORT extern const FASNameTable SHADE_MODELS;
OXACOLLADA_EXPORT extern const FASNameTable STENCIL_OPERATIONS;
// Surface format hints; unknown channels, ranges and precisions are 0,
// unknown options -1.
OXACOLLADA_EXPORT extern const FASNameTable HINT_CHANNELS;
OXACOLLADA_EXPORT extern const FASNameTable HINT_RANGES;
OXACOLLADA_EXPORT extern const FASNameTable HINT_PRECISIONS;
OXACOLLADA_EXPORT extern const FASNameTable HINT_OPTIONS;
} // namespace FASEffectNames
