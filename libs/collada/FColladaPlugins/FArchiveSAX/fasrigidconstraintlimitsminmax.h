#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "fmvector3.h"

class FCDPhysicsRigidConstraint;

// Reads the lower and upper bound of one limit of a rigid constraint into
// the setters of that limit.
class OXACOLLADA_EXPORT FASRigidConstraintLimitsMinMax : public FASDocObject {
public:
    using Setter = void (FCDPhysicsRigidConstraint::*)(const FMVector3&);

    FASRigidConstraintLimitsMinMax(FASImportDocument& importDocument, FCDPhysicsRigidConstraint* constraint, Setter setMin,
                                   Setter setMax)
        : FASDocObject(importDocument), m_constraint(constraint), m_setMin(setMin), m_setMax(setMax)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsRigidConstraint* m_constraint;
    Setter m_setMin;
    Setter m_setMax;
};
