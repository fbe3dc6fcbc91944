/*
 * Reads an instance of a physics model in two stages. During the parse, its children become body,
 * constraint and force-field instances with their own handlers. PostProcess then follows the model
 * references and clears the entity of an instance that would make its holder part of itself.
 */
#include "fasphysicsmodelinstance.h"

#include <cstring>

#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasphysicsreference.h"
#include "fasrigidbodyinstance.h"
#include "fasrigidconstraintinstance.h"
#include "fcdphysicsmodelinstance.h"
#include "fuerror.h"

FASPhysicsModelInstance::FASPhysicsModelInstance(FASImportDocument& importDocument, FCDPhysicsModelInstance* instance,
                                                 FCDPhysicsModel* holder)
    : FASEntityInstance(importDocument, instance), m_instance(instance), m_holder(holder)
{
}

bool FASPhysicsModelInstance::BeginElement(const char* name, const char** attributes)
{
    // The instance attributes are read either way, so the end pops the sid it pushed.
    const bool named = std::strcmp(name, "instance_physics_model") == 0;
    if (!named)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_ELEMENT_PARSING, GetLineNumber());
    // The base call must stand left of the &&: with named first, a false value would skip it.
    return FASEntityInstance::BeginElement(name, attributes) && named;
}

bool FASPhysicsModelInstance::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "instance_rigid_body") == 0)
        PushChild(new FASRigidBodyInstance(document, m_instance->AddRigidBodyInstance()));
    else if (std::strcmp(name, "instance_rigid_constraint") == 0)
        PushChild(new FASRigidConstraintInstance(document, m_instance->AddRigidConstraintInstance()));
    else if (std::strcmp(name, "instance_force_field") == 0)
        PushChild(new FASEntityInstance(document, m_instance->AddForceFieldInstance()));
    else
        return FASEntityInstance::ChildElement(name, attributes);
    return true;
}

bool FASPhysicsModelInstance::PostProcess()
{
    // If model A holds an instance of B and B holds one of A, the walk from B reaches A, so the
    // instance in A is cut. The null test matters too: IsMadeOf finds a null model equal to a null
    // holder, so a scene's instance without a model would be reported.
    if (m_holder != nullptr && FASPhysicsReference::IsMadeOf(FASPhysicsReference::ModelOf(m_instance), m_holder)) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_URI_TARGET, GetLineNumber());
        m_instance->SetEntity(nullptr);
    }
    return FASEntityInstance::PostProcess();
}
