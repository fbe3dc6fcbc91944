/*
 * Converts interpolations to names and back through one table kept in the enumeration's order.
 */
#include "fudaeinterpolation.h"

#include "fudaenametable.h"

namespace {
const FUDaeNameTable<FUDaeInterpolation::Interpolation, 5> interpolationNames = {{"STEP", "LINEAR", "BEZIER", "TCB", "NURBS"}};
}

const char* FUDaeInterpolation::ToString(Interpolation value)
{
    return interpolationNames.ToString(value, "UNKNOWN");
}

FUDaeInterpolation::Interpolation FUDaeInterpolation::FromString(const char* text)
{
    // Tested first because the table has a single fallback and would read a missing name as
    // UNKNOWN.
    if (text == nullptr || *text == '\0')
        return DEFAULT;
    return interpolationNames.FromString(text, UNKNOWN);
}
