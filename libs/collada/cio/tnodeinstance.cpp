/*
 * Links a node to another node that it places, in two steps: Attach binds the kit instance, and
 * Resolve later finds the target node in the owner's document by id. Until then GetNode returns
 * null.
 */
#include "tnodeinstance.h"

#include "fcdentity.h"
#include "fcdentityinstance.h"
#include "futrackedptr.h"

#include <string>

// Both pointers are plain and hold no reference, so owner and target must outlive their use here.
struct TNodeInstance::Record {
    ICioDom* owner = nullptr;
    ICioNode* node = nullptr;
};

TNodeInstance::TNodeInstance(ICioDom* owner) : m_record(new Record)
{
    m_record->owner = owner;
}

TNodeInstance::~TNodeInstance() = default;

bool TNodeInstance::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* instance = other ? static_cast<ICioNodeInstance*>(other->QueryInterface("ICioNodeInstance", &part)) : nullptr;
    if (!instance)
        return false;
    ICioNode* otherNode = instance->GetNode();
    // If either side has no node, the two are equal only when both have none.
    if (!m_record->node || !otherNode)
        return m_record->node == otherNode;
    return m_record->node->IsEqual(otherNode);
}

unsigned long TNodeInstance::Create()
{
    return CIO_E_NULL_POINTER;
}

unsigned long TNodeInstance::Attach(void* native)
{
    FCDEntityInstance* instance = FUDynamicCast<FCDEntityInstance>(static_cast<FUObject*>(native));
    if (!instance)
        return CIO_E_FAILED;
    m_kit = instance;
    return CIO_OK;
}

unsigned long TNodeInstance::Resolve()
{
    ICioDocument* document = GetDocument();
    const FCDEntity* entity = m_kit ? m_kit->GetEntity() : nullptr;
    // Without a document or entity the node stays as it was, and the call still succeeds.
    if (document && entity) {
        const std::string nodeId = entity->GetDaeId();
        m_record->node = document->FindNode(nodeId.c_str());
    }
    return CIO_OK;
}

ICioDocument* TNodeInstance::GetDocument()
{
    return m_record->owner ? m_record->owner->GetDocument() : nullptr;
}

unsigned long TNodeInstance::WriteExtra(FCDENode*)
{
    return CIO_E_NULL_POINTER;
}

unsigned long TNodeInstance::ReadExtra(FCDENode*)
{
    return CIO_E_NULL_POINTER;
}

ICioNode* TNodeInstance::GetNode()
{
    return m_record->node;
}

ICioDom* TNodeInstance::GetOwner()
{
    return m_record->owner;
}
