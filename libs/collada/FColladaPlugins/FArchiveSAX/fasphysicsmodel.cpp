#include "fasphysicsmodel.h"

#include <cstring>

#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasrigidbody.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsrigidbody.h"
#include "fuerror.h"

FASPhysicsModel::FASPhysicsModel(FASImportDocument& importDocument, FCDPhysicsModel* model)
    : FASEntity(importDocument, model), m_model(model)
{
}

bool FASPhysicsModel::BeginElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "physics_model") == 0)
        return FASEntity::BeginElement(name, attributes);
    FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_PHYSICS_MODEL_ELEMENT, GetLineNumber());
    // An empty id entry, so the end of the element pops what was pushed.
    GetImportDocument().PushId(nullptr);
    return false;
}

bool FASPhysicsModel::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "rigid_body") != 0)
        return FASEntity::ChildElement(name, attributes);
    PushChild(new FASRigidBody(GetImportDocument(), m_model->AddRigidBody()));
    return true;
}
