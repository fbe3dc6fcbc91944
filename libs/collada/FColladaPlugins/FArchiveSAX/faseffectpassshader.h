#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEffectPassShader;
class FCDEffectTechnique;

// Reads a "shader" of a pass: its stage, the code it compiles (found by
// sid in the technique, then the profile), compiler settings and bindings.
class OXACOLLADA_EXPORT FASEffectPassShader : public FASDocObject {
public:
    FASEffectPassShader(FASImportDocument& importDocument, FCDEffectPassShader* shader, FCDEffectTechnique* technique)
        : FASDocObject(importDocument), m_shader(shader), m_technique(technique)
    {
    }

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    void FindCode(const char** attributes);

    FCDEffectPassShader* m_shader;
    FCDEffectTechnique* m_technique;
};
