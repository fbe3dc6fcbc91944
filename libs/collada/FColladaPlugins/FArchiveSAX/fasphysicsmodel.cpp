/*
 * Builds a physics model from its children. For a body, a constraint or a model instance, the
 * model first makes the new part, and a handler is then pushed to fill it; children of other names
 * go to the base class.
 */
#include "fasphysicsmodel.h"

#include <cstring>

#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasphysicsmodelinstance.h"
#include "fasrigidbody.h"
#include "fasrigidconstraint.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsmodelinstance.h"
#include "fcdphysicsrigidbody.h"
#include "fcdphysicsrigidconstraint.h"
#include "fuerror.h"

FASPhysicsModel::FASPhysicsModel(FASImportDocument& importDocument, FCDPhysicsModel* model)
    : FASEntity(importDocument, model), m_model(model)
{
}

bool FASPhysicsModel::BeginElement(const char* name, const char** attributes)
{
    // The result is passed on, whereas the handler of a physics material drops it.
    return BeginExpectedElement(name, attributes, "physics_model", FUError::ERROR_LEVEL, FASCode::UNKNOWN_PHYSICS_MODEL_ELEMENT);
}

bool FASPhysicsModel::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    // A model instance also gets this model as its holder, which lets its PostProcess detect a
    // model made of itself.
    if (std::strcmp(name, "rigid_body") == 0)
        PushChild(new FASRigidBody(document, m_model->AddRigidBody()));
    else if (std::strcmp(name, "rigid_constraint") == 0)
        PushChild(new FASRigidConstraint(document, m_model->AddRigidConstraint()));
    else if (std::strcmp(name, "instance_physics_model") == 0)
        // The instantiated model is named by URL and found once the file was read.
        PushChild(new FASPhysicsModelInstance(document, m_model->AddPhysicsModelInstance(nullptr), m_model));
    else
        return FASEntity::ChildElement(name, attributes);
    return true;
}
