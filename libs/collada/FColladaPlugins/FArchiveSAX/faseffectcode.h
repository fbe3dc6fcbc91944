#pragma once

#include <cstring>
#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEffectCode;

// Reads a "code" (its text) or an "include" (its URL, resolved against the
// document and kept as text; the file is never opened).
class OXACOLLADA_EXPORT FASEffectCode : public FASDocObject {
public:
    FASEffectCode(FASImportDocument& importDocument, FCDEffectCode* code) : FASDocObject(importDocument), m_code(code) {}

    static bool IsCodeElement(const char* name) { return std::strcmp(name, "code") == 0 || std::strcmp(name, "include") == 0; }

    bool BeginElement(const char* name, const char** attributes) override;
    bool CharacterData(const char* text, int length) override;
    bool EndElement() override;

private:
    FCDEffectCode* m_code;
    std::string m_text;
};
