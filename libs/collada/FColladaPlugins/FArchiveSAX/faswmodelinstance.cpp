/*
 * Writes a physics model instance by walking the same instance list three times, once for each
 * kind, between the start and end of the instance. Stored as body, field, constraint, body, the
 * list goes out as field, body, body, constraint.
 */
#include "faswmodelinstance.h"

#include <memory>

#include "faswrigidbodyinstance.h"
#include "faswrigidconstraintinstance.h"
#include "fcdphysicsmodelinstance.h"
#include "fcdphysicsrigidbodyinstance.h"
#include "fcdphysicsrigidconstraintinstance.h"

FASWModelInstance::FASWModelInstance(FASExportDocument& exportDocument, FCDPhysicsModelInstance* instance)
    : FASWEntityInstance(exportDocument, instance), m_instance(instance)
{
}

void FASWModelInstance::Write()
{
    FASExportDocument& document = GetExportDocument();
    WriteInstanceStart();
    // Force fields are told by their entity type and need no more than the general instance
    // writer; the other two kinds are told by their class.
    for (size_t i = 0; i < m_instance->GetInstanceCount(); ++i)
        if (m_instance->GetInstance(i)->GetEntityType() == FCDEntity::FORCE_FIELD)
            WriteChild(std::make_unique<FASWEntityInstance>(document, m_instance->GetInstance(i)));
    for (size_t i = 0; i < m_instance->GetInstanceCount(); ++i)
        if (auto* body = dynamic_cast<FCDPhysicsRigidBodyInstance*>(m_instance->GetInstance(i)))
            WriteChild(std::make_unique<FASWRigidBodyInstance>(document, body));
    for (size_t i = 0; i < m_instance->GetInstanceCount(); ++i)
        if (auto* constraint = dynamic_cast<FCDPhysicsRigidConstraintInstance*>(m_instance->GetInstance(i)))
            WriteChild(std::make_unique<FASWRigidConstraintInstance>(document, constraint));
    WriteInstanceEnd();
}
