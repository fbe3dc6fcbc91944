#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEffectTechnique;

// Reads a technique of a shader-language profile: parameters, codes,
// images and passes, all under the technique's sid.
class OXACOLLADA_EXPORT FASEffectTechnique : public FASDocObject {
public:
    FASEffectTechnique(FASImportDocument& importDocument, FCDEffectTechnique* technique)
        : FASDocObject(importDocument), m_technique(technique)
    {
    }

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDEffectTechnique* m_technique;
};
