#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEType;
class FCDExtra;

// Reads an "extra" element into the extra's type of its "type" attribute;
// its techniques keep any XML below them as node trees.
class OXACOLLADA_EXPORT FASExtra : public FASDocObject {
public:
    FASExtra(FASImportDocument& importDocument, FCDExtra* extra) : FASDocObject(importDocument), m_extra(extra) {}

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

    // The value of the attribute, reporting warning 73 for each attribute
    // met before it; null when absent.
    static const char* FindLeadingAttribute(const char** attributes, const char* name, uint32_t line);

private:
    FCDExtra* m_extra;
    FCDEType* m_type = nullptr;
};
