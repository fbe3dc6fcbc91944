#include "brickroundtrip.h"

#include "oxbrickmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxplugin.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"
#include "oxshaderbrick.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <random>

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

int loadDamagedCopies(const QString& path, int rounds, const std::function<void(OxBrickMaterial&)>& check)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    std::mt19937 random(55);
    std::uniform_int_distribution<int> position(OxSceneFileFormat::kHeaderSize, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    const QString damagedPath = path + QStringLiteral(".damaged");
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        QByteArray damaged = bytes;
        for (int i = 0; i <= round % 4; ++i)
            damaged[position(random)] = char(value(random));
        QFile out(damagedPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return failed;
        out.write(resealedSceneFile(damaged));
        out.close();
        oxScene->clear();
        if (oxScene->loadScene(damagedPath) != OxScene::Ok) {
            ++failed;
            continue;
        }
        OxNode* holder = oxScene->findNode(QStringLiteral("holder"));
        auto* material = holder && holder->getObject() && holder->getObject()->getCurrentShape()
                             ? qobject_cast<OxBrickMaterial*>(holder->getObject()->getCurrentShape()->getMaterial(0))
                             : nullptr;
        if (material)
            check(*material);
    }
    oxScene->clear();
    return failed;
}

} // namespace oxtest
