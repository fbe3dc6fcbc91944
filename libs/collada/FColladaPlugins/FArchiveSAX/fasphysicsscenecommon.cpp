/*
 * Pairs two child names with setters of the scene, each served by a shared handler type: gravity
 * takes a vector, the time step a float.
 */
#include "fasphysicsscenecommon.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdphysicsscene.h"

bool FASPhysicsSceneCommon::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "gravity") == 0)
        PushChild(
            new FASPrimitiveMutator<FCDPhysicsScene, FMVector3>(GetImportDocument(), m_scene, &FCDPhysicsScene::SetGravity));
    else if (std::strcmp(name, "time_step") == 0)
        PushChild(
            new FASPrimitiveMutator<FCDPhysicsScene, float, float>(GetImportDocument(), m_scene, &FCDPhysicsScene::SetTimestep));
    return true;
}
