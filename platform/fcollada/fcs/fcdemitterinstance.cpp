/*
 * Links an emitter to force-field instances it merely tracks and to emitted instances it owns.
 * Both adders check the entity kind before changing anything.
 */
#include "fcdemitterinstance.h"

#include "fuerror.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEmitterInstance, FCDEntityInstance)

FCDEmitterInstance::FCDEmitterInstance(FCDocument* document, FCDSceneNode* parent)
    : FCDEntityInstance(document, parent, FCDEntity::EMITTER)
{
}

bool FCDEmitterInstance::AddForceFieldInstance(FCDEntityInstance* instance)
{
    FUAssert(instance != nullptr && instance->GetEntityType() == FCDEntity::FORCE_FIELD, return false);
    m_forceFields.emplace_back(instance);
    SetDirtyFlag();
    return true;
}

FCDEntityInstance* FCDEmitterInstance::AddEmittedInstance(FCDEntity::Type entityType)
{
    // Other kinds give null quietly, without an assertion, and leave the dirty flag alone.
    if (entityType != FCDEntity::GEOMETRY && entityType != FCDEntity::CONTROLLER)
        return nullptr;
    SetDirtyFlag();
    // The parent is null because this emitter holds the instance, not a scene node.
    return m_emitted.add(FCDEntityInstance::Create(GetDocument(), nullptr, entityType));
}

FCDEmitterInstance::~FCDEmitterInstance() = default;
