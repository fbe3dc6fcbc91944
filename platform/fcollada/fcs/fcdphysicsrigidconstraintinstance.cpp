/*
 * Starts a rigid constraint instance unbound and reads its constraint back from the base class's
 * entity; binding is a plain SetEntity, with no values to copy.
 */
#include "fcdphysicsrigidconstraintinstance.h"

#include "fcdphysicsrigidconstraint.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsRigidConstraintInstance, FCDEntityInstance)

FCDPhysicsRigidConstraintInstance::FCDPhysicsRigidConstraintInstance(FCDocument* document, FCDPhysicsModelInstance* parent)
    : FCDEntityInstance(document, nullptr, FCDEntity::PHYSICS_RIGID_CONSTRAINT), m_modelInstance(parent)
{
}

FCDPhysicsRigidConstraintInstance::~FCDPhysicsRigidConstraintInstance() = default;

FCDPhysicsRigidConstraint* FCDPhysicsRigidConstraintInstance::GetRigidConstraint() const
{
    return dynamic_cast<FCDPhysicsRigidConstraint*>(GetEntity());
}
