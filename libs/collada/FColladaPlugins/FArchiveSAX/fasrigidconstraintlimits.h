#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDPhysicsRigidConstraint;

// Reads the limits of a rigid constraint: of its swing cone and twist and
// of its linear motion.
class OXACOLLADA_EXPORT FASRigidConstraintLimits : public FASDocObject {
public:
    FASRigidConstraintLimits(FASImportDocument& importDocument, FCDPhysicsRigidConstraint* constraint)
        : FASDocObject(importDocument), m_constraint(constraint)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsRigidConstraint* m_constraint;
};
