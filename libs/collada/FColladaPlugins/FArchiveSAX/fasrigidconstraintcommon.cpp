/*
 * Passes the constraint on to a handler chosen by element name. The two switches are read into the
 * constraint's own values, while limits and springs go to handlers that split them further.
 */
#include "fasrigidconstraintcommon.h"

#include <cstring>

#include "fasprimitiveanimatable.h"
#include "fasrigidconstraintlimits.h"
#include "fasrigidconstraintspring.h"
#include "fcdphysicsrigidconstraint.h"

bool FASRigidConstraintCommon::ChildElement(const char* name, const char**)
{
    FASImportDocument& document = GetImportDocument();
    // Both are floats in the file: "1" reads 1, a word such as "true" reads 0.
    if (std::strcmp(name, "enabled") == 0)
        PushChild(new FASPrimitiveAnimatable<float, 0>(document, m_constraint->GetEnabled()));
    else if (std::strcmp(name, "interpenetrate") == 0)
        PushChild(new FASPrimitiveAnimatable<float, 0>(document, m_constraint->GetInterpenetrate()));
    else if (std::strcmp(name, "limits") == 0)
        PushChild(new FASRigidConstraintLimits(document, m_constraint));
    else if (std::strcmp(name, "spring") == 0)
        PushChild(new FASRigidConstraintSpring(document, m_constraint));
    // Other names get no handler and no message.
    return true;
}
