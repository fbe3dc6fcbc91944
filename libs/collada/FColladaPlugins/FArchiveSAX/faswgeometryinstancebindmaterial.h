#pragma once

#include "OxaCollada_export.h"
#include "faswdocobject.h"

class FCDGeometryInstance;
class FCDMaterialInstance;

// Writes the bind_material of a geometry instance: its effect parameters
// and its material instances; nothing for an instance without materials.
class OXACOLLADA_EXPORT FASWGeometryInstanceBindMaterial : public FASWDocObject {
public:
    FASWGeometryInstanceBindMaterial(FASExportDocument& exportDocument, FCDGeometryInstance* instance);

    void Write() override;

private:
    void WriteMaterialInstance(FCDMaterialInstance* material);

    FCDGeometryInstance* m_instance;
};
