#pragma once

#include "OxaCollada_export.h"
#include "fasentityinstance.h"

class FCDMaterialInstance;

// Reads an instance_material: its symbol, its target (the material's url)
// and its bindings.
class OXACOLLADA_EXPORT FASMaterialInstance : public FASEntityInstance {
public:
    FASMaterialInstance(FASImportDocument& importDocument, FCDMaterialInstance* instance);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDMaterialInstance* m_materialInstance;
};
