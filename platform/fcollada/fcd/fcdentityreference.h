#pragma once

#include <string>

#include "fcdentity.h"
#include "fcdobject.h"
#include "fcollada_export.h"
#include "futrackedptr.h"
#include "fuuri.h"

class FCDEntity;

// A reference to an entity by URI. A reference into the document keeps the
// id and looks the entity up the first time it is asked, so it may name an
// entity made later; a reference into another file stays a placeholder (the
// kit never opens it). An entity released while referenced is forgotten and
// looked up again by id.
class FCOLLADA_EXPORT FCDEntityReference : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEntityReference)
public:
    explicit FCDEntityReference(FCDocument* document) : FCDObject(document) {}

    // A URI whose path is the document's own file counts as a local one.
    void SetUri(const FUUri& uri);
    // "#id" for a local reference, else the external URI.
    FUUri GetUri() const;
    bool IsExternal() const { return !m_external.IsEmpty(); }
    const std::string& GetEntityId() const { return m_entityId; }

    // The entity, looked up by id when not known yet; null for external references.
    FCDEntity* GetEntity();
    void SetEntity(FCDEntity* entity);
    bool IsEmpty() const { return m_entityId.empty() && m_external.IsEmpty() && m_entity == nullptr; }

private:
    std::string m_entityId;
    FUUri m_external;
    FUTrackedPtr<FCDEntity> m_entity;
};
