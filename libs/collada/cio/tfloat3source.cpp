/*
 * Passes x, y and z to the shared base as three-float elements; the caller's semantic picks the
 * source kind.
 */
#include "tfloat3source.h"

TFloat3Source::TFloat3Source(const char* id, ICioDom* owner, FCDGeometryMesh* mesh, int semantic)
    : TFloatSource("ICioFloat3Source", id, owner, mesh, semantic)
{
}

int TFloat3Source::AddValue(float x, float y, float z)
{
    return Append({x, y, z});
}

void TFloat3Source::GetValue(int index, float* x, float* y, float* z)
{
    Read(index, {x, y, z});
}
