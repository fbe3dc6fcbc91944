#pragma once

#include "ciokitof.h"
#include "fcdentity.h"
#include "fcdentityinstance.h"
#include "fcdscenenode.h"
#include "fuobject.h"
#include "futrackedptr.h"
#include "icio.h"
#include "tcountedobject.h"

// What light and camera instances share: a kit instance under the owner
// node's scene node, the instanced object (a light or camera of the same
// document, held without a reference) and the lookup of that object by the
// kit entity's id when a file is loaded. Nothing goes to the extra tree.
template <class Interface, class Object, class KitObject, FCDEntity::Type Kind, CioQueryTable::Class Row>
class TEntityInstance : public TCountedObject<Interface, Row, Interface, ICioDom> {
public:
    using Find = Object* (ICioDocument::*)(const char*);
    using Get = Object* (Interface::*)();

    // owner: the node's ICioDom part, not counted; find: the document's lookup
    // of the kind; get: the interface's getter of the object; name: the interface's name.
    TEntityInstance(ICioDom* owner, Find find, Get get, const char* name) : m_owner(owner), m_find(find), m_get(get), m_name(name)
    {
    }

    // Equal to an instance of the same kind instancing an equal object (or none, both).
    bool IsEqual(ICioDom* other) override
    {
        void* part = nullptr;
        auto* instance = other ? static_cast<Interface*>(other->QueryInterface(m_name, &part)) : nullptr;
        return instance && CioObjectsEqual<ICioDom>(m_object, (instance->*m_get)());
    }
    void* GetNativeObject() override { return m_instance.get(); }
    // A new kit instance of the kind under the owner's scene node.
    unsigned long Create() override
    {
        FCDSceneNode* node = CioKitOf<FCDSceneNode>(m_owner);
        if (!node)
            return CIO_E_FAILED;
        m_instance = node->AddInstance(Kind);
        return CIO_OK;
    }
    // Binds a loaded kit instance and finds its object in the owner's document.
    unsigned long Attach(void* native) override
    {
        if (!m_owner)
            return CIO_E_WRONG_STATE;
        FCDEntityInstance* instance = FUDynamicCast<FCDEntityInstance>(static_cast<FUObject*>(native));
        if (!instance)
            return CIO_E_FAILED;
        m_instance = instance;
        KitObject* kit = FUDynamicCast<KitObject>(instance->GetEntity());
        ICioDocument* document = GetDocument();
        if (kit && document)
            m_object = (document->*m_find)(kit->GetDaeId().c_str());
        return m_object ? CIO_OK : CIO_E_FAILED;
    }
    ICioDocument* GetDocument() override { return m_owner ? m_owner->GetDocument() : nullptr; }
    // The owner's node part; null when the owner is no node.
    ICioNode* GetOwner() override
    {
        void* node = nullptr;
        return m_owner ? static_cast<ICioNode*>(m_owner->QueryInterface("ICioNode", &node)) : nullptr;
    }

protected:
    // The object becomes the kit instance's entity (none when it has no kit object of the kind).
    unsigned long setObject(Object* object)
    {
        if (object == m_object)
            return CIO_OK;
        if (!m_instance)
            return CIO_E_FAILED;
        m_object = object;
        if (object)
            m_instance->SetEntity(CioKitOf<KitObject>(object));
        return CIO_OK;
    }
    Object* object() const { return m_object; }

private:
    ICioDom* m_owner;
    Find m_find;
    Get m_get;
    const char* m_name;
    Object* m_object = nullptr;
    FUTrackedPtr<FCDEntityInstance> m_instance;
};
