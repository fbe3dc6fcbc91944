#pragma once

#include <cstdint>

#include "OxaCollada_export.h"

// Reading expat's attribute lists: names and values alternating, ended by a
// null name. Names are compared exactly.

// The value of the first attribute of that name, or null.
OXACOLLADA_EXPORT const char* FindAttribute(const char** attributes, const char* name);
// The same, or an empty text when there is none.
inline const char* FindAttributeText(const char** attributes, const char* name)
{
    const char* value = FindAttribute(attributes, name);
    return value != nullptr ? value : "";
}
// The "count" attribute as an unsigned number; 0 when absent.
OXACOLLADA_EXPORT uint32_t ReadCountAttribute(const char** attributes);
// "semantic" and "source" as given; "offset" and "set" as signed numbers when
// asked for. Absent attributes leave their results untouched.
OXACOLLADA_EXPORT void ReadInputAttributes(const char** attributes, const char** semantic, const char** source, int32_t* offset,
                                           int32_t* set);
// "semantic" and "source" of an input that needs both; false, reported as an
// error at `line`, when either is absent.
OXACOLLADA_EXPORT bool ReadSemanticAndSource(const char** attributes, const char** semantic, const char** source, uint32_t line);
