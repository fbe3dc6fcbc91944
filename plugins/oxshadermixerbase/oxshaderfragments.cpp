/*
 * Finds a fragment by scanning the table up to its null-named entry; the first matching name wins.
 */
#include "oxshaderfragments.h"

#include <cstring>

QString lookupShaderFragment(const char* name)
{
    if (!name)
        return QString();
    for (const OxShaderFragment* entry = oxShaderFragmentTable; entry->name; ++entry)
        if (std::strcmp(entry->name, name) == 0)
            return QString::fromLatin1(entry->source);
    return QString();
}
