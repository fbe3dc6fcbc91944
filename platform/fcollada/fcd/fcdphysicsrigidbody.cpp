/*
 * Builds a body whose parameter set reports changes to that body.
 */
#include "fcdphysicsrigidbody.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsRigidBody, FCDEntity)

FCDPhysicsRigidBody::FCDPhysicsRigidBody(FCDocument* document, FCDPhysicsModel* parent)
    : FCDEntity(document), m_parent(parent), m_parameters(this)
{
}
