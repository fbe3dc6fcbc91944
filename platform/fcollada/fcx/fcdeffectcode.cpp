#include "fcdeffectcode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectCode, FCDObject)

void FCDEffectCode::SetCodeType(CodeType type)
{
    m_type = type;
    SetDirtyFlag();
}

void FCDEffectCode::SetSubId(const std::string& subId)
{
    m_subId = subId;
    SetDirtyFlag();
}

void FCDEffectCode::SetFilename(const std::string& filename)
{
    m_filename = filename;
    SetDirtyFlag();
}

void FCDEffectCode::SetCode(const std::string& code)
{
    m_code = code;
    SetDirtyFlag();
}
