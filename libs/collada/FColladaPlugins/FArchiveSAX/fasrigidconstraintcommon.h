#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDPhysicsRigidConstraint;

// Reads the common technique of a rigid constraint: whether it is enabled
// and lets its attachments interpenetrate, its limits and its springs.
class OXACOLLADA_EXPORT FASRigidConstraintCommon : public FASDocObject {
public:
    FASRigidConstraintCommon(FASImportDocument& importDocument, FCDPhysicsRigidConstraint* constraint)
        : FASDocObject(importDocument), m_constraint(constraint)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsRigidConstraint* m_constraint;
};
