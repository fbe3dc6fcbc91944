/*
 * Reads each bound as a vector through the setter given for it; with no element for a bound, its
 * setter is not used.
 */
#include "fasrigidconstraintlimitsminmax.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdphysicsrigidconstraint.h"

bool FASRigidConstraintLimitsMinMax::ChildElement(const char* name, const char**)
{
    using Mutator = FASPrimitiveMutator<FCDPhysicsRigidConstraint, FMVector3>;
    if (std::strcmp(name, "min") == 0)
        PushChild(new Mutator(GetImportDocument(), m_constraint, m_setMin));
    else if (std::strcmp(name, "max") == 0)
        PushChild(new Mutator(GetImportDocument(), m_constraint, m_setMax));
    return true;
}
