#include "optiscene.h"

#include "cfabricarray.h"
#include "optclothengine.h"
#include "optclothsections.h"
#include "oxscene.h"

OptiScene::OptiScene() : OxSimpleSceneData(QStringLiteral("OptiScene"), true) {}

bool OptiScene::loadSection(OxInFile* file, short id)
{
    if (id != OptEngineObjectSection)
        return OxSimpleSceneData::loadSection(file, id);
    // A fabric of an earlier file; the list takes it even when unreadable.
    CSimParams params;
    readEngineObjectSection(*file, params);
    clothFabricArray().Add(new CFabricType(params));
    return true;
}

OptiScene* OptiScene::findOrCreate(OxScene* scene)
{
    if (!scene)
        return nullptr;
    if (auto* existing = qobject_cast<OptiScene*>(scene->findDataItem(QStringLiteral("OptiScene"))))
        return existing;
    clothSceneGraph();
    auto* created = new OptiScene;
    if (!scene->addDataItem(created)) {
        // The name is taken by an item of another class.
        delete created;
        return nullptr;
    }
    return created;
}

OptiScene* findOrCreateOptiScene()
{
    return OptiScene::findOrCreate(oxScene);
}
