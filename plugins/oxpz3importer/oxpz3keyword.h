#pragma once

#include <cstring>

// Keywords of Poser files compare exactly and case-sensitively.
inline bool oxpz3IsKeyword(const char* token, const char* keyword)
{
    return std::strcmp(token, keyword) == 0;
}
