#pragma once

#include "ciokitof.h"
#include <string>

#include "cioextratext.h"
#include "fcdenode.h"
#include "fcdentity.h"
#include "fcdscenenode.h"
#include "fuobject.h"
#include "futrackedptr.h"
#include "icio.h"
#include "tmaterialbindings.h"

// What geometry, skin and morph instances share: a kit instance of Kind under
// the owner's scene node, the instanced entity (an object of the owner's
// document, held without a reference) and the materials the instance binds,
// which answer the interface's material queries.
template <class Interface, class Entity, class KitInstance, FCDEntity::Type Kind, class Owner = ICioDom>
class TBoundMaterials : public Interface {
public:
    using Get = Entity* (Interface::*)();

    // owner: not counted; get: the interface's getter of the entity; name: the interface's name.
    TBoundMaterials(Owner* owner, Get get, const char* name) : m_owner(owner), m_get(get), m_name(name) {}

    // Equal entities and, index by index, equal materials of an instance of the same kind.
    bool IsEqual(ICioDom* other) override
    {
        void* part = nullptr;
        auto* instance = other ? static_cast<Interface*>(other->QueryInterface(m_name, &part)) : nullptr;
        return instance && CioObjectsEqual<ICioDom>(m_entity, (instance->*m_get)()) && m_bindings.MaterialsEqual(instance);
    }
    void* GetNativeObject() override { return m_instance.get(); }
    // A kit instance under the owner's scene node; none for an owner that is
    // no node (a rig holding an alternate).
    unsigned long Create() override
    {
        if (!m_owner)
            return CIO_E_FAILED;
        if (FCDSceneNode* node = ownerSceneNode())
            m_instance = static_cast<KitInstance*>(node->AddInstance(Kind));
        return CIO_OK;
    }
    ICioDocument* GetDocument() override { return m_owner ? m_owner->GetDocument() : nullptr; }

    int GetMaterialBindingCount() override { return m_bindings.GetCount(); }
    ICioMaterial* FindMaterial(const char* symbol) override { return m_bindings.Find(symbol); }
    ICioMaterial* GetMaterial(int index) override { return m_bindings.GetMaterial(index); }
    const char* GetMaterialSymbol(int index) override { return m_bindings.GetSymbol(index); }

protected:
    // Null when the owner is none or has no scene node.
    FCDSceneNode* ownerSceneNode() const { return CioKitOf<FCDSceneNode>(m_owner); }

    // The entity becomes the instanced one, and its kit object (a KitEntity)
    // the kit instance's entity: CIO_E_NULL_POINTER for an entity without
    // one. Without a kit instance only the entity is kept, or `unbound` is
    // the answer when it is no success.
    template <class KitEntity> unsigned long setEntity(Entity* entity, unsigned long unbound = CIO_OK)
    {
        if (entity == m_entity)
            return CIO_OK;
        if (!m_instance && unbound != CIO_OK)
            return unbound;
        if (m_instance) {
            auto* kit = CioKitOf<KitEntity>(entity);
            if (!kit)
                return CIO_E_NULL_POINTER;
            m_instance->SetEntity(kit);
        }
        m_entity = entity;
        return CIO_OK;
    }

    // Takes a loaded kit instance of the kind and the document's entity it
    // names (`find` looks it up by id), with the instance's bindings.
    // CIO_E_FAILED for another kind of kit instance; for an entity the
    // document does not know as well when `required`, keeping no instance.
    unsigned long attachKit(void* native, Entity* (ICioDocument::*find)(const char*), bool required)
    {
        auto* instance = FUDynamicCast<KitInstance>(static_cast<FUObject*>(native));
        if (!instance || instance->GetEntityType() != Kind)
            return CIO_E_FAILED;
        m_instance = instance;
        ICioDocument* document = GetDocument();
        if (!document)
            return CIO_OK;
        FCDEntity* kit = instance->GetEntity();
        m_entity = kit ? (document->*find)(kit->GetDaeId().c_str()) : nullptr;
        if (!m_entity && required) {
            m_instance = nullptr;
            return CIO_E_FAILED;
        }
        m_bindings.Attach(instance, document);
        return CIO_OK;
    }

    // Finds the entity a read element named by `url` (then forgets the url)
    // and the materials it bound.
    unsigned long resolveRead(std::string& url, Entity* (ICioDocument::*find)(const char*))
    {
        ICioDocument* document = GetDocument();
        if (!document)
            return CIO_OK;
        if (!url.empty()) {
            m_entity = (document->*find)(CioExtraText::WithoutHash(url).c_str());
            url.clear();
        }
        m_bindings.Resolve(document);
        return CIO_OK;
    }

    // Reads the name, url and bindings of an extra element of the given name;
    // CIO_E_FAILED for another element.
    unsigned long readElement(FCDENode* node, const char* element, std::string& name, std::string& url)
    {
        if (!node || !CioExtraText::SameIgnoringCase(node->GetName(), element))
            return CIO_E_FAILED;
        name = CioExtraText::Attribute(node, "name");
        url = CioExtraText::Attribute(node, "url");
        m_bindings.Read(node);
        return CIO_OK;
    }

    Owner* m_owner;
    Entity* m_entity = nullptr;
    FUTrackedPtr<KitInstance> m_instance;
    TMaterialBindings m_bindings;

private:
    Get m_get;
    const char* m_name;
};
