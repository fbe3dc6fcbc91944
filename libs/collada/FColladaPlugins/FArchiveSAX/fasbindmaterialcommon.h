#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDGeometryInstance;

// Reads the common technique of a bind_material: one material instance per
// instance_material.
class OXACOLLADA_EXPORT FASBindMaterialCommon : public FASDocObject {
public:
    FASBindMaterialCommon(FASImportDocument& importDocument, FCDGeometryInstance* instance);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryInstance* m_instance;
};
