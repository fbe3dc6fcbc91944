/*
 * Picks, by element name, the pair of setters that a shared handler will use, so both kinds of
 * limit are read by the same code.
 */
#include "fasrigidconstraintlimits.h"

#include <cstring>

#include "fasrigidconstraintlimitsminmax.h"
#include "fcdphysicsrigidconstraint.h"

bool FASRigidConstraintLimits::ChildElement(const char* name, const char**)
{
    using Constraint = FCDPhysicsRigidConstraint;
    if (std::strcmp(name, "swing_cone_and_twist") == 0)
        PushChild(new FASRigidConstraintLimitsMinMax(GetImportDocument(), m_constraint, &Constraint::SetLimitsSCTMin,
                                                     &Constraint::SetLimitsSCTMax));
    else if (std::strcmp(name, "linear") == 0)
        PushChild(new FASRigidConstraintLimitsMinMax(GetImportDocument(), m_constraint, &Constraint::SetLimitsLinearMin,
                                                     &Constraint::SetLimitsLinearMax));
    // An element of another name sets no limit and raises no message.
    return true;
}
