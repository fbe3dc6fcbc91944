#pragma once

#include "fcdentityinstance.h"
#include "fcdparameteranimatablet.h"
#include "fcdphysicsrigidbodyparameters.h"
#include "fcollada_export.h"
#include "futrackedptr.h"

class FCDPhysicsModelInstance;
class FCDPhysicsRigidBody;

// An instance of a rigid body within a physics model instance: the scene
// node it moves, its own physical values and its starting velocity and
// angular velocity (0 for a new instance).
//
// Binding a rigid body copies the body's values into the instance's
// (FCDPhysicsRigidBodyParameters::CopyValuesFrom), once: later changes of
// the body leave the instance as it is, and the instance's values may then
// be changed on their own.
class FCOLLADA_EXPORT FCDPhysicsRigidBodyInstance : public FCDEntityInstance {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsRigidBodyInstance)
public:
    FCDPhysicsRigidBodyInstance(FCDocument* document, FCDPhysicsModelInstance* parent);
    ~FCDPhysicsRigidBodyInstance() override;

    FCDPhysicsModelInstance* GetModelInstance() const { return m_modelInstance; }

    // Null when no rigid body is bound.
    FCDPhysicsRigidBody* GetRigidBody() const;
    void SetRigidBody(FCDPhysicsRigidBody* body);

    FCDPhysicsRigidBodyParameters& GetParameters() { return m_parameters; }
    const FCDPhysicsRigidBodyParameters& GetParameters() const { return m_parameters; }

    FCDSceneNode* GetTargetNode() const { return m_targetNode; }
    void SetTargetNode(FCDSceneNode* node);

    FCDParameterAnimatableVector3& GetVelocity() { return m_velocity; }
    FCDParameterAnimatableVector3& GetAngularVelocity() { return m_angularVelocity; }

private:
    FCDPhysicsModelInstance* m_modelInstance;
    FCDPhysicsRigidBodyParameters m_parameters;
    FUTrackedPtr<FCDSceneNode> m_targetNode;
    FCDParameterAnimatableVector3 m_velocity;
    FCDParameterAnimatableVector3 m_angularVelocity;
};
