#pragma once

#include "fcdentity.h"
#include "fcdphysicsrigidbodyparameters.h"
#include "fcollada_export.h"

class FCDPhysicsModel;

// A rigid body of a physics model. Its sid within the model is kept as its
// id, so the document keeps it unique.
class FCOLLADA_EXPORT FCDPhysicsRigidBody : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsRigidBody)
public:
    FCDPhysicsRigidBody(FCDocument* document, FCDPhysicsModel* parent);

    Type GetType() const override { return PHYSICS_RIGID_BODY; }
    FCDPhysicsModel* GetParent() const { return m_parent; }

    FCDPhysicsRigidBodyParameters& GetParameters() { return m_parameters; }
    const FCDPhysicsRigidBodyParameters& GetParameters() const { return m_parameters; }

private:
    FCDPhysicsModel* m_parent;
    FCDPhysicsRigidBodyParameters m_parameters;
};
