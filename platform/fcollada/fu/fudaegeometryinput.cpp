/*
 * Converts geometry semantics to COLLADA names and back through one shared table.
 */
#include "fudaegeometryinput.h"

#include "fudaenametable.h"

namespace {
// Position is the enumeration's value, so the order must match: GEOTANGENT is 3 and finds
// "TANGENT". UNKNOWN, at -1, falls outside the table.
const FUDaeNameTable<FUDaeGeometryInput::Semantic, 13> semanticNames = {{"POSITION", "VERTEX", "NORMAL", "TANGENT", "BINORMAL",
                                                                         "TEXCOORD", "TEXTANGENT", "TEXBINORMAL", "UV", "COLOR",
                                                                         "EXTRA", "POINT_SIZE", "POINT_ROT"}};
}

const char* FUDaeGeometryInput::ToString(Semantic value)
{
    return semanticNames.ToString(value, "UNKNOWN");
}

FUDaeGeometryInput::Semantic FUDaeGeometryInput::FromString(const char* text)
{
    return semanticNames.FromString(text, UNKNOWN);
}
