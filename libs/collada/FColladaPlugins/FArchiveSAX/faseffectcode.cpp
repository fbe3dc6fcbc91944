/*
 * Sets the code type from the element name, and that type then steers the rest. For CODE the text
 * is gathered and stored at the end tag; for INCLUDE the text is ignored and the URL is taken from
 * the attributes.
 */
#include "faseffectcode.h"

#include "fasattributes.h"
#include "fascodes.h"
#include "fcdeffectcode.h"
#include "fcdocument.h"
#include "fuerror.h"
#include "fuuri.h"

bool FASEffectCode::BeginElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "code") == 0) {
        m_code->SetCodeType(FCDEffectCode::CODE);
    } else if (std::strcmp(name, "include") == 0) {
        m_code->SetCodeType(FCDEffectCode::INCLUDE);
    } else {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_CODE_TYPE, GetLineNumber());
        return false;
    }
    const char* sid = FindAttribute(attributes, "sid");
    if (sid != nullptr)
        m_code->SetSubId(sid);
    if (m_code->GetCodeType() == FCDEffectCode::CODE)
        return true;
    // An include without a sid is reported and its url left unread, but the element is still
    // accepted.
    if (sid == nullptr) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::CODE_WITHOUT_SID, GetLineNumber());
        return true;
    }
    if (const char* url = FindAttribute(attributes, "url"))
        m_code->SetFilename(FUUri(url).Resolve(GetDocument()->GetFileUrl()).ToString());
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_PROPERTY, GetLineNumber());
    return true;
}

bool FASEffectCode::CharacterData(const char* text, int length)
{
    // Appends, since the text of one element may come in several calls, and uses the length given
    // instead of looking for a terminator.
    if (m_code->GetCodeType() == FCDEffectCode::CODE)
        m_text.append(text, size_t(length));
    return true;
}

bool FASEffectCode::EndElement()
{
    if (m_code->GetCodeType() == FCDEffectCode::CODE)
        m_code->SetCode(m_text);
    return true;
}
