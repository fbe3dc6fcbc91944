#pragma once

#include <string>

#include "fcdentity.h"
#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuuri.h"

class FCDEntityReference;
class FCDExtra;
class FCDSceneNode;

// An instance of a library entity: the reference to it (looked up by id on
// first ask; an external one stays a placeholder), a wanted sid, a name, an
// extra and the scene node that holds it (none for instances held by other
// instances).
class FCOLLADA_EXPORT FCDEntityInstance : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEntityInstance)
public:
    FCDEntityInstance(FCDocument* document, FCDSceneNode* parent, FCDEntity::Type entityType);
    ~FCDEntityInstance() override;
    // A new instance of the class that suits the kind: geometry, controller,
    // material and emitter instances have their own; others are plain.
    static FCDEntityInstance* Create(FCDocument* document, FCDSceneNode* parent, FCDEntity::Type entityType);
    // The COLLADA element of an instance of the kind ("instance_geometry" ...);
    // "unknown", after an assertion failure, for a kind without one.
    static const char* GetElementName(FCDEntity::Type entityType);

    FCDEntity::Type GetEntityType() const { return m_entityType; }
    FCDSceneNode* GetParent() const { return m_parent; }

    FCDEntityReference* GetEntityReference() const { return m_reference; }
    FCDEntity* GetEntity() const;
    void SetEntity(FCDEntity* entity);
    FUUri GetEntityUri() const;
    void SetEntityUri(const FUUri& uri);
    bool IsExternalReference() const;

    const std::string& GetWantedSubId() const { return m_wantedSubId; }
    void SetWantedSubId(const std::string& subId) { SetField(m_wantedSubId, subId); }
    const std::string& GetName() const { return m_name; }
    // Sets the cleaned name (FCDEntity::CleanName).
    void SetName(const std::string& name);
    FCDExtra* GetExtra() const { return m_extra; }

private:
    FCDSceneNode* m_parent;
    FCDEntity::Type m_entityType;
    FCDEntityReference* m_reference;
    std::string m_wantedSubId;
    std::string m_name;
    FCDExtra* m_extra;
};
