/*
 * Builds and fills the scene's two owned lists, one of model instances and one of force field
 * instances. Both add functions append an instance, link its entity if one is given, mark the
 * scene changed and return the instance, which stays owned by the scene.
 */
#include "fcdphysicsscene.h"

#include "fcdforcefield.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsmodelinstance.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsScene, FCDEntity)

FCDPhysicsScene::FCDPhysicsScene(FCDocument* document) : FCDEntity(document) {}

FCDPhysicsScene::~FCDPhysicsScene() = default;

FCDPhysicsModelInstance* FCDPhysicsScene::AddPhysicsModelInstance(FCDPhysicsModel* model)
{
    FCDPhysicsModelInstance* instance = m_modelInstances.add(new FCDPhysicsModelInstance(GetDocument()));
    // Without a model the instance is still added, with no entity linked here.
    if (model != nullptr)
        instance->SetEntity(model);
    SetDirtyFlag();
    return instance;
}

FCDEntityInstance* FCDPhysicsScene::AddForceFieldInstance(FCDForceField* forceField)
{
    FCDEntityInstance* instance =
        m_forceFieldInstances.add(new FCDEntityInstance(GetDocument(), nullptr, FCDEntity::FORCE_FIELD));
    if (forceField != nullptr)
        instance->SetEntity(forceField);
    SetDirtyFlag();
    return instance;
}

void FCDPhysicsScene::CleanSubIds()
{
    for (FCDPhysicsModelInstance* instance : m_modelInstances)
        if (auto* model = dynamic_cast<FCDPhysicsModel*>(instance->GetEntity()))
            model->CleanSubIds();
}
