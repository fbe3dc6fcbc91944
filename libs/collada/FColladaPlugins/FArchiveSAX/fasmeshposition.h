#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDMeshPosition;

// Reads emission from a mesh: the URL of its geometry and whether it emits
// evenly over the surface.
class OXACOLLADA_EXPORT FASMeshPosition : public FASDocObject {
public:
    FASMeshPosition(FASImportDocument& importDocument, FCDMeshPosition* shape) : FASDocObject(importDocument), m_shape(shape) {}

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDMeshPosition* m_shape;
    bool m_regular = false;
};
