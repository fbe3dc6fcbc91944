#pragma once

#include "OxaCollada_export.h"
#include "fasentityinstance.h"

class FCDGeometryInstance;

// Reads a geometry instance: an entity instance with a material binding.
// Without one, each polygon group of the mesh whose symbol names a
// material is bound to it once the file is read.
class OXACOLLADA_EXPORT FASGeometryInstance : public FASEntityInstance {
public:
    FASGeometryInstance(FASImportDocument& importDocument, FCDGeometryInstance* instance);

    bool ChildElement(const char* name, const char** attributes) override;
    bool PostProcess() override;

private:
    FCDGeometryInstance* m_geometryInstance;
};
