#pragma once

#include "OxaCollada_export.h"
#include "fasentityinstance.h"

class FCDGeometryInstance;

// Reads a geometry instance: an entity instance with a material binding.
class OXACOLLADA_EXPORT FASGeometryInstance : public FASEntityInstance {
public:
    FASGeometryInstance(FASImportDocument& importDocument, FCDGeometryInstance* instance);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryInstance* m_geometryInstance;
};
