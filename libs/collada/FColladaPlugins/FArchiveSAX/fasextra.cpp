/*
 * Turns the attributes of an "extra" element into a type on the given extra, then hands each
 * "technique" child to a handler that reads into a technique added to that type. BeginElement has
 * to succeed first, since ChildElement needs the type it stores.
 */
#include "fasextra.h"

#include <cstring>

#include "fascodes.h"
#include "fasextratechnique.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fuerror.h"

// Walks name and value pairs up to the null that ends the list. The order counts: for a="1"
// type="x", looking for "type" warns once about a and returns "x", while attributes after the
// match are not looked at.
const char* FASExtra::FindLeadingAttribute(const char** attributes, const char* name, uint32_t line)
{
    for (const char** attribute = attributes; attribute != nullptr && *attribute != nullptr; attribute += 2) {
        if (std::strcmp(attribute[0], name) == 0)
            return attribute[1];
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ATTRIBUTE, line);
    }
    return nullptr;
}

bool FASExtra::BeginElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "extra") != 0) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_ELEMENT, GetLineNumber());
        return false;
    }
    const char* type = FindLeadingAttribute(attributes, "type", GetLineNumber());
    // A missing type is filed under the empty name rather than refused.
    m_type = m_extra->AddType(type != nullptr ? type : "");
    return true;
}

bool FASExtra::ChildElement(const char* name, const char** attributes)
{
    if (m_type == nullptr || std::strcmp(name, "technique") != 0) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_ELEMENT, GetLineNumber());
        return false;
    }
    const char* profile = FindLeadingAttribute(attributes, "profile", GetLineNumber());
    PushChild(new FASExtraTechnique(GetImportDocument(), m_type->AddTechnique(profile != nullptr ? profile : "")));
    return true;
}
