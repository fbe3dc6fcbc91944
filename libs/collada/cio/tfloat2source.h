#pragma once

#include "tfloatsource.h"

// A two-component texture-coordinate source of a mesh.
class TFloat2Source : public TFloatSource<ICioFloat2Source, 2, CioQueryTable::Class::Float2Source> {
public:
    TFloat2Source(const char* id, ICioDom* owner, FCDGeometryMesh* mesh);

    int AddValue(float u, float v) override;
    void GetValue(int index, float* u, float* v) override;
};
