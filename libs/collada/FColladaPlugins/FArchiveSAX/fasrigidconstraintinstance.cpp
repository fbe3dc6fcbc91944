/*
 * Notes the constraint's reference when the element starts. PostProcess then searches for it in
 * the model behind the parent instance and binds this instance to what it finds.
 */
#include "fasrigidconstraintinstance.h"

#include "fasattributes.h"
#include "fascodes.h"
#include "fasphysicsreference.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsrigidconstraint.h"
#include "fcdphysicsrigidconstraintinstance.h"
#include "fuerror.h"

FASRigidConstraintInstance::FASRigidConstraintInstance(FASImportDocument& importDocument,
                                                       FCDPhysicsRigidConstraintInstance* instance)
    : FASEntityInstance(importDocument, instance), m_instance(instance)
{
}

bool FASRigidConstraintInstance::BeginElement(const char* name, const char** attributes)
{
    m_constraint = FindAttributeText(attributes, "constraint");
    return FASEntityInstance::BeginElement(name, attributes);
}

bool FASRigidConstraintInstance::PostProcess()
{
    FCDPhysicsModel* model = FASPhysicsReference::ModelOf(m_instance->GetModelInstance());
    // Without a model there is nowhere to search, and the base class's step is not run either.
    if (model == nullptr)
        return false;
    const std::string sid = FASPhysicsReference::IdOf(m_constraint);
    // An empty sid is not searched for and ends in the same warning as an unknown one; the base
    // class's step still follows.
    if (FCDPhysicsRigidConstraint* constraint = !sid.empty() ? model->FindRigidConstraintFromSid(sid) : nullptr)
        m_instance->SetEntity(constraint);
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_INSTANCE_TARGET, GetLineNumber());
    return FASEntityInstance::PostProcess();
}
