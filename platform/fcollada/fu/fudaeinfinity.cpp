/*
 * Converts infinity values to names and back through one table whose order must match the
 * enumeration: CYCLE, value 2, finds the third name.
 */
#include "fudaeinfinity.h"

#include "fudaenametable.h"

namespace {
const FUDaeNameTable<FUDaeInfinity::Infinity, 5> infinityNames = {{"CONSTANT", "LINEAR", "CYCLE", "CYCLE_RELATIVE", "OSCILLATE"}};
}

const char* FUDaeInfinity::ToString(Infinity value)
{
    return infinityNames.ToString(value, "UNKNOWN");
}

FUDaeInfinity::Infinity FUDaeInfinity::FromString(const char* text)
{
    return infinityNames.FromString(text, DEFAULT);
}
