/*
 * Writes the instance with a constraint attribute, which is left out when the detached entity is
 * not a rigid constraint.
 */
#include "faswrigidconstraintinstance.h"

#include "faswdetachedentity.h"
#include "fcdphysicsrigidconstraint.h"
#include "fcdphysicsrigidconstraintinstance.h"

FASWRigidConstraintInstance::FASWRigidConstraintInstance(FASExportDocument& exportDocument,
                                                         FCDPhysicsRigidConstraintInstance* instance)
    : FASWEntityInstance(exportDocument, instance), m_instance(instance)
{
}

void FASWRigidConstraintInstance::Write()
{
    const FASWDetachedEntity detached(m_instance);
    WriteInstanceStart();
    // FASWRigidConstraint::Write gives a constraint without a sid its id as sid, so the constraint
    // has to be written before its instance.
    if (auto* constraint = dynamic_cast<FCDPhysicsRigidConstraint*>(detached.GetEntity()))
        AddAttribute("constraint", constraint->GetSubId());
    WriteInstanceEnd();
}
