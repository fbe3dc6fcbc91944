#pragma once

#include "tfloatsource.h"

// A three-component source of a mesh: positions (semantic 0, the mesh's
// vertex source), normals or any other semantic.
class TFloat3Source : public TFloatSource<ICioFloat3Source, 3, CioQueryTable::Class::Float3Source> {
public:
    TFloat3Source(const char* id, ICioDom* owner, FCDGeometryMesh* mesh, int semantic);

    int AddValue(float x, float y, float z) override;
    void GetValue(int index, float* x, float* y, float* z) override;
};
