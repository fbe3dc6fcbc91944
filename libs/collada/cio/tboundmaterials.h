#pragma once

#include "fcdcontrollerinstance.h"
#include "fcdentity.h"
#include "fuobject.h"
#include "futrackedptr.h"
#include "tmaterialbindings.h"

// The material queries of an instance interface (geometry, skin or morph
// instance), answered from the instance's bindings; the instance binds.
template <class Interface> class TBoundMaterials : public Interface {
public:
    int GetMaterialBindingCount() override { return m_bindings.GetCount(); }
    ICioMaterial* FindMaterial(const char* symbol) override { return m_bindings.Find(symbol); }
    ICioMaterial* GetMaterial(int index) override { return m_bindings.GetMaterial(index); }
    const char* GetMaterialSymbol(int index) override { return m_bindings.GetSymbol(index); }

protected:
    // Takes a loaded controller instance as `kept` and the document's entity
    // its controller names (`find` looks it up by id) as `entity`, with the
    // instance's bindings. CIO_E_FAILED, keeping no instance, for another kind
    // of kit instance or an entity the document does not know.
    template <class Entity>
    unsigned long attachController(void* native, FUTrackedPtr<FCDControllerInstance>& kept, Entity*& entity,
                                   Entity* (ICioDocument::*find)(const char*))
    {
        auto* instance = FUDynamicCast<FCDControllerInstance>(static_cast<FUObject*>(native));
        if (!instance || instance->GetEntityType() != FCDEntity::CONTROLLER)
            return CIO_E_FAILED;
        kept = instance;
        ICioDocument* document = this->GetDocument();
        if (!document)
            return CIO_OK;
        FCDEntity* controller = instance->GetEntity();
        entity = controller ? (document->*find)(controller->GetDaeId().c_str()) : nullptr;
        if (!entity) {
            kept = nullptr;
            return CIO_E_FAILED;
        }
        m_bindings.Attach(instance, document);
        return CIO_OK;
    }

    TMaterialBindings m_bindings;
};
