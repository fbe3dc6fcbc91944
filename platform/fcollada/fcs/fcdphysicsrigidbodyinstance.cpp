/*
 * Ties a rigid body instance to its body through the base class's entity, which is cast back to a
 * rigid body on reading.
 */
#include "fcdphysicsrigidbodyinstance.h"

#include "fcdphysicsrigidbody.h"
#include "fcdscenenode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsRigidBodyInstance, FCDEntityInstance)

FCDPhysicsRigidBodyInstance::FCDPhysicsRigidBodyInstance(FCDocument* document, FCDPhysicsModelInstance* parent)
    : FCDEntityInstance(document, nullptr, FCDEntity::PHYSICS_RIGID_BODY), m_modelInstance(parent), m_parameters(this),
      m_velocity(this, FMVector3()), m_angularVelocity(this, FMVector3())
{
}

FCDPhysicsRigidBodyInstance::~FCDPhysicsRigidBodyInstance() = default;

FCDPhysicsRigidBody* FCDPhysicsRigidBodyInstance::GetRigidBody() const
{
    // Null also when the bound entity is of another class.
    return dynamic_cast<FCDPhysicsRigidBody*>(GetEntity());
}

void FCDPhysicsRigidBodyInstance::SetRigidBody(FCDPhysicsRigidBody* body)
{
    SetEntity(body);
    // Unbinding with null skips the copy, so the instance keeps the values it had.
    if (body != nullptr)
        m_parameters.CopyValuesFrom(body->GetParameters());
}

// The tracked pointer takes the object as a trackable one: its class is whole only here.
void FCDPhysicsRigidBodyInstance::SetTargetNode(FCDSceneNode* node)
{
    SetField(m_targetNode, node);
}
