#pragma once

#include <QString>

// One entry of the fragment table: a name and its shading-language source.
struct OxShaderFragment {
    const char* name;
    const char* source;
};

// The table in stored order, closed by an entry whose name is null.
extern const OxShaderFragment oxShaderFragmentTable[];

// The source stored under `name` (exact, case-sensitive match); a null string
// when no entry has that name.
QString lookupShaderFragment(const char* name);
