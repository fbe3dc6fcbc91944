#pragma once

#include "u3dclodbase.h"

// The base mesh of a polygon mesh: texture coordinates (u, 1 - v), quads as
// two triangles and polygons as fans.
class OxU3DPolyMeshBase : public U3DClodBase {
public:
    using U3DClodBase::U3DClodBase;

protected:
    float writtenV(float v) const override { return 1.0f - v; }
};
