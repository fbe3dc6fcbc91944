/*
 * Gives a shared handler the getter and setter of the spring an element names: the getter supplies
 * the starting values, the setter takes the result.
 */
#include "fasrigidconstraintspring.h"

#include <cstring>

#include "fasrigidconstraintspringparameters.h"
#include "fcdphysicsrigidconstraint.h"

bool FASRigidConstraintSpring::ChildElement(const char* name, const char**)
{
    using Constraint = FCDPhysicsRigidConstraint;
    // The limits have a "linear" element too; the enclosing element decides which handler sees it.
    if (std::strcmp(name, "linear") == 0)
        PushChild(new FASRigidConstraintSpringParameters(GetImportDocument(), m_constraint, &Constraint::GetSpringLinear,
                                                         &Constraint::SetSpringLinear));
    else if (std::strcmp(name, "angular") == 0)
        PushChild(new FASRigidConstraintSpringParameters(GetImportDocument(), m_constraint, &Constraint::GetSpringAngular,
                                                         &Constraint::SetSpringAngular));
    return true;
}
