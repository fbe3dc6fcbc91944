#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDGeometryInstance;

// Reads a bind_material element: its effect parameters and, in its common
// technique, the material instances of the geometry instance.
class OXACOLLADA_EXPORT FASBindMaterial : public FASDocObject {
public:
    FASBindMaterial(FASImportDocument& importDocument, FCDGeometryInstance* instance);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryInstance* m_instance;
};
