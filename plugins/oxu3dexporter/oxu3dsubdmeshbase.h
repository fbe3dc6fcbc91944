#pragma once

#include "u3dclodbase.h"

// The base mesh of a subdivision control mesh: each patch as two triangles
// of shading 0, texture coordinates as stored and no texture layer.
class OxU3DSubDMeshBase : public U3DClodBase {
public:
    using U3DClodBase::U3DClodBase;

protected:
    float writtenV(float v) const override { return v; }
};
