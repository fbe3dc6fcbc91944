#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDPhysicsRigidConstraint;

// Reads the springs of a rigid constraint: the linear and the angular one.
class OXACOLLADA_EXPORT FASRigidConstraintSpring : public FASDocObject {
public:
    FASRigidConstraintSpring(FASImportDocument& importDocument, FCDPhysicsRigidConstraint* constraint)
        : FASDocObject(importDocument), m_constraint(constraint)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsRigidConstraint* m_constraint;
};
