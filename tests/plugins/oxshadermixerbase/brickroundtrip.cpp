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

OxShaderBrick* roundTrip(OxShaderBrick* brick, const QString& path)
{
    oxtest::registerPlugin(getPluginDefinition());
    oxScene->clear();
    auto* material = new OxBrickMaterial(QStringLiteral("bricks"));
    material->addBrick(brick);
    auto* shape = new OxPolyShape(QStringLiteral("shape"));
    shape->addMaterial(material);
    auto* object = new OxObject(QStringLiteral("holder"));
    object->addShape(shape);
    auto* node = new OxNode(QStringLiteral("holder"));
    node->setObject(object);
    oxScene->addNode(node);
    if (!oxScene->saveScene(path))
        return nullptr;
    oxScene->clear();
    if (oxScene->loadScene(path) != OxScene::Ok)
        return nullptr;
    auto* loaded = qobject_cast<OxBrickMaterial*>(
        oxScene->findNode(QStringLiteral("holder"))->getObject()->getCurrentShape()->getMaterial(0));
    return loaded && loaded->getBricks().size() == 1 ? loaded->getBricks().first() : nullptr;
}

} // namespace oxtest
