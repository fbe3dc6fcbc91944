/*
 * Default handler steps that accept everything and do nothing; as the default ChildElement pushes
 * no handler, subtrees are skipped.
 */
#include "fasobject.h"

#include "fasparsercontext.h"

FASObject::~FASObject() = default;

bool FASObject::BeginElement(const char*, const char**)
{
    return true;
}

bool FASObject::ChildElement(const char*, const char**)
{
    return true;
}

bool FASObject::CharacterData(const char*, int)
{
    return true;
}

bool FASObject::EndElement()
{
    return true;
}

void FASObject::PushChild(FASObject* child)
{
    // Set before the push, because the child's BeginElement may already ask for a line number.
    child->m_context = m_context;
    m_context->PushHandler(child);
}

uint32_t FASObject::GetLineNumber() const
{
    return m_context != nullptr ? m_context->GetLineNumber() : 0;
}
