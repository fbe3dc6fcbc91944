#include "brickroundtrip.h"

#include "oxbrickmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxplugin.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxshaderbrick.h"
#include "oxtesthelpers.h"

extern "C" OxPlugin* getPluginDefinition();

namespace oxtest {

QList<OxShaderBrick*> roundTrip(const QList<OxShaderBrick*>& bricks, const QString& path)
{
    oxtest::registerPlugin(getPluginDefinition());
    oxScene->clear();
    auto* material = new OxBrickMaterial(QStringLiteral("bricks"));
    for (OxShaderBrick* brick : bricks)
        material->addBrick(brick);
    auto* shape = new OxPolyShape(QStringLiteral("shape"));
    shape->addMaterial(material);
    auto* object = new OxObject(QStringLiteral("holder"));
    object->addShape(shape);
    auto* node = new OxNode(QStringLiteral("holder"));
    node->setObject(object);
    oxScene->addNode(node);
    if (!oxScene->saveScene(path))
        return {};
    oxScene->clear();
    if (oxScene->loadScene(path) != OxScene::Ok)
        return {};
    auto* loaded = qobject_cast<OxBrickMaterial*>(
        oxScene->findNode(QStringLiteral("holder"))->getObject()->getCurrentShape()->getMaterial(0));
    // Bricks keep their ids, which follow the order they were added in.
    return loaded && loaded->getBricks().size() == bricks.size() ? loaded->getBricks().values() : QList<OxShaderBrick*>();
}

OxShaderBrick* roundTrip(OxShaderBrick* brick, const QString& path)
{
    const QList<OxShaderBrick*> loaded = roundTrip(QList<OxShaderBrick*>{brick}, path);
    return loaded.isEmpty() ? nullptr : loaded.first();
}

} // namespace oxtest
