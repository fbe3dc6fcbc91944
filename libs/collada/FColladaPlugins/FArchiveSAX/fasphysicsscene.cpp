/*
 * Sends the children of a physics scene to handlers. The common technique gets one that writes
 * into the scene itself, while an instance is first added to the scene and then read by its own
 * handler; other children go to the base class.
 */
#include "fasphysicsscene.h"

#include <cstring>

#include "fascodes.h"
#include "fasentityinstance.h"
#include "fasphysicsmodelinstance.h"
#include "fasphysicsscenecommon.h"
#include "fcdphysicsmodelinstance.h"
#include "fcdphysicsscene.h"

FASPhysicsScene::FASPhysicsScene(FASImportDocument& importDocument, FCDPhysicsScene* scene)
    : FASEntity(importDocument, scene), m_scene(scene)
{
}

bool FASPhysicsScene::BeginElement(const char* name, const char** attributes)
{
    CheckElementName(name, "physics_scene", FASCode::UNEXPECTED_ELEMENT);
    return FASEntity::BeginElement(name, attributes);
}

bool FASPhysicsScene::ChildElement(const char* name, const char** attributes)
{
    // A model instance gets no holder here, so its check for a model made of itself does not run.
    if (std::strcmp(name, "technique_common") == 0)
        PushChild(new FASPhysicsSceneCommon(GetImportDocument(), m_scene));
    else if (std::strcmp(name, "instance_physics_model") == 0)
        PushChild(new FASPhysicsModelInstance(GetImportDocument(), m_scene->AddPhysicsModelInstance()));
    else if (std::strcmp(name, "instance_force_field") == 0)
        PushChild(new FASEntityInstance(GetImportDocument(), m_scene->AddForceFieldInstance()));
    else
        return FASEntity::ChildElement(name, attributes);
    return true;
}
