#pragma once

#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"

// A piece of shader source of an FX profile or technique: an include (a file
// named by its URL, kept as text and never opened) or inline code.
class FCOLLADA_EXPORT FCDEffectCode : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEffectCode)
public:
    enum CodeType { INCLUDE = 0, CODE };

    FCDEffectCode(FCDocument* document, CodeType type) : FCDObject(document), m_type(type) {}

    CodeType GetCodeType() const { return m_type; }
    void SetCodeType(CodeType type) { SetField(m_type, type); }
    const std::string& GetSubId() const { return m_subId; }
    void SetSubId(const std::string& subId) { SetField(m_subId, subId); }
    const std::string& GetFilename() const { return m_filename; }
    void SetFilename(const std::string& filename) { SetField(m_filename, filename); }
    const std::string& GetCode() const { return m_code; }
    void SetCode(const std::string& code) { SetField(m_code, code); }

private:
    CodeType m_type;
    std::string m_subId;
    std::string m_filename;
    std::string m_code;
};
