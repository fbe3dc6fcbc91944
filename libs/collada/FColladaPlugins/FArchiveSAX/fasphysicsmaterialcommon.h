#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDPhysicsMaterial;

// Reads the common technique of a physics material: its frictions and its
// restitution. Other children are skipped.
class OXACOLLADA_EXPORT FASPhysicsMaterialCommon : public FASDocObject {
public:
    FASPhysicsMaterialCommon(FASImportDocument& importDocument, FCDPhysicsMaterial* material)
        : FASDocObject(importDocument), m_material(material)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsMaterial* m_material;
};
