#pragma once

#include <cstring>

// Whether a host asked for `answered`: byte for byte, so letter case counts
// and a prefix is no match.
inline bool oxZRAsksFor(const char* name, const char* answered)
{
    return name && std::strcmp(name, answered) == 0;
}

// Whether `index` picks one of `count` entries.
inline bool oxZRInRange(int index, int count)
{
    return index >= 0 && index < count;
}
