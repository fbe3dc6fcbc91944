#pragma once

#include "fcdentityinstance.h"
#include "fcollada_export.h"

class FCDPhysicsModelInstance;
class FCDPhysicsRigidConstraint;

// An instance of a rigid constraint within a physics model instance.
class FCOLLADA_EXPORT FCDPhysicsRigidConstraintInstance : public FCDEntityInstance {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsRigidConstraintInstance)
public:
    FCDPhysicsRigidConstraintInstance(FCDocument* document, FCDPhysicsModelInstance* parent);
    ~FCDPhysicsRigidConstraintInstance() override;

    FCDPhysicsModelInstance* GetModelInstance() const { return m_modelInstance; }
    // Null when no rigid constraint is bound.
    FCDPhysicsRigidConstraint* GetRigidConstraint() const;

private:
    FCDPhysicsModelInstance* m_modelInstance;
};
