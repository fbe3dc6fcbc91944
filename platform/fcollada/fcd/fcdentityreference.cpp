/*
 * Stores a reference either as a local id or as an external URI, so setting one side clears the
 * other. GetEntity turns the id into an entity through the document and keeps the result until it
 * is set anew or released.
 */
#include "fcdentityreference.h"

#include "fcdentity.h"
#include "fcdocument.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEntityReference, FCDObject)

void FCDEntityReference::SetUri(const FUUri& uri)
{
    m_entity = nullptr;
    m_external = FUUri();
    // With the document at /a/scene.dae, "scene.dae#box" resolves to the same path and is kept as
    // "box", while "other.dae#box" stays external.
    const bool local =
        uri.IsLocalReference() || (GetDocument() != nullptr &&
                                   uri.Resolve(GetDocument()->GetFileUrl()).GetPath() == GetDocument()->GetFileUrl().GetPath() &&
                                   !GetDocument()->GetFileUrl().GetPath().empty());
    if (local)
        m_entityId = uri.GetFragment();
    else {
        m_entityId.clear();
        m_external = uri;
    }
    SetDirtyFlag();
}

FUUri FCDEntityReference::GetUri() const
{
    if (IsExternal())
        return m_external;
    FUUri uri;
    // A known entity's current id wins over the stored one.
    uri.SetFragment(m_entity != nullptr ? m_entity->GetDaeId() : m_entityId);
    return uri;
}

FCDEntity* FCDEntityReference::GetEntity()
{
    if (m_entity == nullptr && !IsExternal() && !m_entityId.empty() && GetDocument() != nullptr)
        m_entity = GetDocument()->FindEntity(m_entityId);
    return m_entity;
}

void FCDEntityReference::SetEntity(FCDEntity* entity)
{
    m_external = FUUri();
    m_entity = entity;
    m_entityId = entity != nullptr ? entity->GetDaeId() : std::string();
    SetDirtyFlag();
}
