#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEffectPass;

// Reads a "pass": its render states and shaders, under the pass's sid.
class OXACOLLADA_EXPORT FASEffectPass : public FASDocObject {
public:
    FASEffectPass(FASImportDocument& importDocument, FCDEffectPass* pass) : FASDocObject(importDocument), m_pass(pass) {}

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDEffectPass* m_pass;
};
