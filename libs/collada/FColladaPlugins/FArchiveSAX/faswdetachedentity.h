#pragma once

#include "fcdentity.h"
#include "fcdentityinstance.h"
#include "fuuri.h"

// Detaches an instance from its entity while it lives, so that the instance
// is written without a url; physics instances name their entity by sid in
// attributes of their own. The entity, or the url of one not found, is put
// back at the end.
class FASWDetachedEntity {
public:
    explicit FASWDetachedEntity(FCDEntityInstance* instance)
        : m_instance(instance), m_entity(instance->GetEntity()), m_uri(instance->GetEntityUri())
    {
        m_instance->SetEntity(nullptr);
    }
    ~FASWDetachedEntity()
    {
        if (m_entity != nullptr)
            m_instance->SetEntity(m_entity);
        else
            m_instance->SetEntityUri(m_uri);
    }
    FASWDetachedEntity(const FASWDetachedEntity&) = delete;
    FASWDetachedEntity& operator=(const FASWDetachedEntity&) = delete;

    // The entity the instance had.
    FCDEntity* GetEntity() const { return m_entity; }

private:
    FCDEntityInstance* m_instance;
    FCDEntity* m_entity;
    FUUri m_uri;
};
