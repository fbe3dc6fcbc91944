/*
 * Walks name and value pairs to pick out attributes and convert the numeric ones. A null list is
 * treated as an empty one, and returned texts point into the caller's list instead of being
 * copied.
 */
#include "fasattributes.h"

#include <cstring>

#include "fascodes.h"
#include "fuerror.h"
#include "fustringconversion.h"

const char* FindAttribute(const char** attributes, const char* name)
{
    for (const char** attribute = attributes; attribute != nullptr && *attribute != nullptr; attribute += 2)
        if (std::strcmp(attribute[0], name) == 0)
            return attribute[1];
    return nullptr;
}

uint32_t ReadCountAttribute(const char** attributes)
{
    const char* count = FindAttribute(attributes, "count");
    return count != nullptr ? FUStringConversion::ToUInt32(count) : 0;
}

void ReadInputAttributes(const char** attributes, const char** semantic, const char** source, int32_t* offset, int32_t* set)
{
    // The whole list is walked, so a repeated name would leave its last value here, whereas
    // FindAttribute returns the first. A null offset or set pointer means the caller does not want
    // that number.
    for (const char** attribute = attributes; attribute != nullptr && *attribute != nullptr; attribute += 2) {
        if (std::strcmp(attribute[0], "semantic") == 0)
            *semantic = attribute[1];
        else if (std::strcmp(attribute[0], "source") == 0)
            *source = attribute[1];
        else if (offset != nullptr && std::strcmp(attribute[0], "offset") == 0)
            *offset = FUStringConversion::ToInt32(attribute[1]);
        else if (set != nullptr && std::strcmp(attribute[0], "set") == 0)
            *set = FUStringConversion::ToInt32(attribute[1]);
    }
}

bool ReadSemanticAndSource(const char** attributes, const char** semantic, const char** source, uint32_t line)
{
    *semantic = nullptr;
    *source = nullptr;
    // Both results were cleared first because absent attributes are left untouched; a null
    // afterwards therefore means absent, while an empty text counts as present.
    ReadInputAttributes(attributes, semantic, source, nullptr, nullptr);
    if (*semantic != nullptr && *source != nullptr)
        return true;
    FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROPERTY, line);
    return false;
}
