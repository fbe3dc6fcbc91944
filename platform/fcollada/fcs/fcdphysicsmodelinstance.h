#pragma once

#include <cstddef>

#include "fcdentityinstance.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDForceField;
class FCDPhysicsRigidBody;
class FCDPhysicsRigidBodyInstance;
class FCDPhysicsRigidConstraint;
class FCDPhysicsRigidConstraintInstance;

// An instance of a physics model, in a physics scene or in another model:
// the instances of the model's rigid bodies and constraints it sets up and
// of the force fields acting on it, in the order they were added.
class FCOLLADA_EXPORT FCDPhysicsModelInstance : public FCDEntityInstance {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsModelInstance)
public:
    explicit FCDPhysicsModelInstance(FCDocument* document);
    ~FCDPhysicsModelInstance() override;

    size_t GetInstanceCount() const { return m_instances.size(); }
    FCDEntityInstance* GetInstance(size_t index) const { return m_instances.at(index); }
    FCDPhysicsRigidBodyInstance* AddRigidBodyInstance(FCDPhysicsRigidBody* body = nullptr);
    FCDPhysicsRigidConstraintInstance* AddRigidConstraintInstance(FCDPhysicsRigidConstraint* constraint = nullptr);
    FCDEntityInstance* AddForceFieldInstance(FCDForceField* forceField = nullptr);

private:
    FUObjectContainer<FCDEntityInstance> m_instances;
};
