#pragma once

#include <cstddef>
#include <cstring>

// A fixed list of COLLADA names indexed by an enumeration's values.
template <class Enum, size_t N> struct FUDaeNameTable {
    const char* names[N];

    const char* ToString(Enum value, const char* unknown) const
    {
        const int index = int(value);
        return index >= 0 && size_t(index) < N ? names[index] : unknown;
    }
    // The value of an exactly matching name, else the fallback.
    Enum FromString(const char* text, Enum fallback) const
    {
        if (text != nullptr)
            for (size_t i = 0; i < N; ++i)
                if (std::strcmp(names[i], text) == 0)
                    return Enum(i);
        return fallback;
    }
};
