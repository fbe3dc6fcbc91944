#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "fcdphysicsrigidconstraint.h"

// Reads the stiffness, damping and target value of one spring of a rigid
// constraint; the spring is set at the element's end with what was read over
// what it had.
class OXACOLLADA_EXPORT FASRigidConstraintSpringParameters : public FASDocObject {
public:
    using Spring = FCDPhysicsRigidConstraint::Spring;
    using Getter = const Spring& (FCDPhysicsRigidConstraint::*)() const;
    using Setter = void (FCDPhysicsRigidConstraint::*)(const Spring&);

    FASRigidConstraintSpringParameters(FASImportDocument& importDocument, FCDPhysicsRigidConstraint* constraint, Getter get,
                                       Setter set)
        : FASDocObject(importDocument), m_constraint(constraint), m_set(set), m_spring((constraint->*get)())
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDPhysicsRigidConstraint* m_constraint;
    Setter m_set;
    Spring m_spring;
};
