#pragma once

#include <cstddef>
#include <cstring>

// The element names and texts of emitters and force fields, indexed by the
// kit's kind codes, shared by the handlers and the writers. Null marks a
// code the format has no name for.
namespace FASParticleNames {

constexpr const char* EMISSION_SHAPES[] = {"area", "box", "sphere", nullptr, "object"};
constexpr const char* ORIENTATIONS[] = {nullptr, "sphere", "match_emitter"};
constexpr const char* MODIFIERS[] = {"rotation_basic", "rotation",    "velocity_align", nullptr,          "random_accel",
                                     "random_offset",  "colour_tint", nullptr,          "generation_size"};
constexpr const char* FORCES[] = {"force_deflector", "force_drag", "force_gravity", "force_pbomb", "force_wind"};
constexpr const char* BLEND_MODES[] = {"multiply", "add", "subtract", "set"};
// A particle bomb's forms; other forces know the first two.
constexpr const char* FORMS[] = {"PLANAR", "SPHERICAL", "CYLINDRICAL"};

// The kind code of the name in the table; -1 when none has it.
template <size_t N> int KindOf(const char* const (&names)[N], const char* name, size_t count = N)
{
    for (size_t kind = 0; kind < count && kind < N; ++kind)
        if (names[kind] != nullptr && std::strcmp(names[kind], name) == 0)
            return int(kind);
    return -1;
}

// The name of the kind code; null outside the table.
template <size_t N> const char* NameOf(const char* const (&names)[N], int kind)
{
    return kind >= 0 && size_t(kind) < N ? names[kind] : nullptr;
}

} // namespace FASParticleNames
