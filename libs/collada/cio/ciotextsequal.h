#pragma once

#include <cstring>

// Texts the objects' IsEqual compares: both null is equal, only one null is
// unequal; otherwise the same characters.
inline bool CioTextsEqual(const char* a, const char* b)
{
    return a && b ? std::strcmp(a, b) == 0 : a == b;
}
