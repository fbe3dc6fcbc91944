/*
 * Builds the child instances of a physics model instance. Each Add method creates the instance,
 * puts it in the one shared list, binds the given entity if there is one, and returns the instance
 * for further setup.
 */
#include "fcdphysicsmodelinstance.h"

#include "fcdforcefield.h"
#include "fcdphysicsrigidbodyinstance.h"
#include "fcdphysicsrigidconstraint.h"
#include "fcdphysicsrigidconstraintinstance.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsModelInstance, FCDEntityInstance)

FCDPhysicsModelInstance::FCDPhysicsModelInstance(FCDocument* document)
    : FCDEntityInstance(document, nullptr, FCDEntity::PHYSICS_MODEL)
{
}

FCDPhysicsModelInstance::~FCDPhysicsModelInstance() = default;

FCDPhysicsRigidBodyInstance* FCDPhysicsModelInstance::AddRigidBodyInstance(FCDPhysicsRigidBody* body)
{
    auto* instance = new FCDPhysicsRigidBodyInstance(GetDocument(), this);
    m_instances.add(instance);
    // SetRigidBody and not SetEntity, because it also copies the body's parameters. Without a body
    // the instance stays unbound and can be bound later.
    if (body != nullptr)
        instance->SetRigidBody(body);
    SetDirtyFlag();
    return instance;
}

FCDPhysicsRigidConstraintInstance* FCDPhysicsModelInstance::AddRigidConstraintInstance(FCDPhysicsRigidConstraint* constraint)
{
    auto* instance = new FCDPhysicsRigidConstraintInstance(GetDocument(), this);
    m_instances.add(instance);
    if (constraint != nullptr)
        instance->SetEntity(constraint);
    SetDirtyFlag();
    return instance;
}

FCDEntityInstance* FCDPhysicsModelInstance::AddForceFieldInstance(FCDForceField* forceField)
{
    // Force fields use the base instance class; only the entity kind tells them apart.
    FCDEntityInstance* instance = m_instances.add(new FCDEntityInstance(GetDocument(), nullptr, FCDEntity::FORCE_FIELD));
    if (forceField != nullptr)
        instance->SetEntity(forceField);
    SetDirtyFlag();
    return instance;
}
