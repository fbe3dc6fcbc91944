#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDMaterial;

// Reads a material's effect instance: the effect's URL, parameter values
// for the effect and technique hints.
class OXACOLLADA_EXPORT FASInstanceEffect : public FASDocObject {
public:
    FASInstanceEffect(FASImportDocument& importDocument, FCDMaterial* material)
        : FASDocObject(importDocument), m_material(material)
    {
    }

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    void AddTechniqueHint(const char** attributes);

    FCDMaterial* m_material;
};
