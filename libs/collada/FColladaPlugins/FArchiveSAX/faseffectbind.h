#pragma once

#include "OxaCollada_export.h"
#include "fasobject.h"

struct FCDEffectPassBind;

// Reads a shader's "bind": the symbol and the parameter its "param" names.
class OXACOLLADA_EXPORT FASEffectBind : public FASObject {
public:
    explicit FASEffectBind(FCDEffectPassBind* binding) : m_binding(binding) {}

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEffectPassBind* m_binding;
};
