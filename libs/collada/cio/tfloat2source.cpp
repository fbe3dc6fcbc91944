/*
 * Passes u and v to the shared base as two-float elements, with the semantic fixed to texture
 * coordinates.
 */
#include "tfloat2source.h"

TFloat2Source::TFloat2Source(const char* id, ICioDom* owner, FCDGeometryMesh* mesh)
    : TFloatSource("ICioFloat2Source", id, owner, mesh, FUDaeGeometryInput::TEXCOORD)
{
}

int TFloat2Source::AddValue(float u, float v)
{
    return Append({u, v});
}

void TFloat2Source::GetValue(int index, float* u, float* v)
{
    Read(index, {u, v});
}
