#pragma once

#include "OxaCollada_export.h"
#include "fasobject.h"

class FCDGeometryMesh;

// Reads a mesh's "vertices": each input makes a source of the mesh a
// vertex source of the input's semantic.
class OXACOLLADA_EXPORT FASMeshVertices : public FASObject {
public:
    explicit FASMeshVertices(FCDGeometryMesh* mesh) : m_mesh(mesh) {}

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryMesh* m_mesh;
};
