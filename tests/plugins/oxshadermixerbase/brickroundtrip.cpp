/*
 * Sends bricks through a scene file and back, and loads altered copies of such a file. Both kinds
 * of round trip put the bricks into a user, a material or a camera, reached through a node named
 * "holder", and look it up by that name after loading. They work on the global `oxScene`, so each
 * call replaces what the scene held, and the bricks returned belong to the scene loaded last. The
 * altered copies are resealed before loading, so that a change is not turned away by the checksum
 * alone.
 */
#include "brickroundtrip.h"

#include "materialholder.h"
#include "oxbrickcamera.h"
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
#include <QtEndian>
#include <random>

// Declared with C linkage so that the name matches the plug-in's entry point.
extern "C" OxPlugin* getPluginDefinition();

namespace oxtest {

// A loaded copy may lack any part of the path, so the search stops at the first missing one: node,
// object or shape. Another kind of material in slot 0 gives null too.
OxBrickMaterial* loadedBrickMaterial()
{
    OxNode* holder = oxScene->findNode(QStringLiteral("holder"));
    return holder && holder->getObject() && holder->getObject()->getCurrentShape()
               ? qobject_cast<OxBrickMaterial*>(holder->getObject()->getCurrentShape()->getMaterial(0))
               : nullptr;
}

namespace {

// The plug-in is registered before anything is loaded, as the bricks in the file are made from its
// classes.
void clearSceneForRoundTrip()
{
    oxtest::registerPlugin(getPluginDefinition());
    oxScene->clear();
}

// Saves the scene that holds `holder` alone and loads it again; the bricks of
// the user `loadedUser` finds in the loaded scene when they are as many as
// `count`, else an empty list.
QList<OxShaderBrick*> saveAndReload(OxNode* holder, int count, const QString& path, IOxBrickUser* (*loadedUser)())
{
    oxScene->addNode(holder);
    if (!oxScene->saveScene(path))
        return {};
    // Emptied before loading, so that the "holder" found afterwards can only come from the file.
    oxScene->clear();
    if (oxScene->loadScene(path) != OxScene::Ok)
        return {};
    // Asked for only now, since the user does not exist before the load; that is why a function is
    // passed and not a pointer.
    IOxBrickUser* loaded = loadedUser();
    // Bricks keep their ids, which follow the order they were added in.
    return loaded && loaded->getBricks().size() == count ? loaded->getBricks().values() : QList<OxShaderBrick*>();
}

} // namespace

// The result of `addBrick` is not looked at here: a brick that was refused makes the loaded count
// fall short, and the list comes back empty. Adding in list order is what keeps the loaded order
// the same.
QList<OxShaderBrick*> roundTrip(const QList<OxShaderBrick*>& bricks, const QString& path)
{
    clearSceneForRoundTrip();
    auto* material = new OxBrickMaterial(QStringLiteral("bricks"));
    for (OxShaderBrick* brick : bricks)
        material->addBrick(brick);
    return saveAndReload(oxtest::materialHolder(material), bricks.size(), path,
                         [] { return static_cast<IOxBrickUser*>(loadedBrickMaterial()); });
}

// The camera is itself the node, so there is no object or shape to go through.
OxBrickCamera* loadedBrickCamera()
{
    return qobject_cast<OxBrickCamera*>(oxScene->findNode(QStringLiteral("holder")));
}

QList<OxShaderBrick*> cameraRoundTrip(const QList<OxShaderBrick*>& bricks, const QString& path)
{
    clearSceneForRoundTrip();
    auto* camera = new OxBrickCamera;
    // `loadedBrickCamera` searches for this name.
    camera->setName(QStringLiteral("holder"));
    for (OxShaderBrick* brick : bricks)
        camera->addBrick(brick);
    return saveAndReload(camera, bricks.size(), path, [] { return static_cast<IOxBrickUser*>(loadedBrickCamera()); });
}

OxShaderBrick* roundTrip(OxShaderBrick* brick, const QString& path)
{
    // The list type is spelled out to choose the overload for lists.
    const QList<OxShaderBrick*> loaded = roundTrip(QList<OxShaderBrick*>{brick}, path);
    return loaded.isEmpty() ? nullptr : loaded.first();
}

int loadDamagedCopies(const QString& path, int rounds, const std::function<void(OxBrickMaterial&)>& check)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    // A fixed seed, so that the same file gets the same damage in every run and a failure can be
    // repeated.
    std::mt19937 random(55);
    // Both ends count, so the last byte can be hit too, while the header stays whole. The file
    // must be longer than its header.
    std::uniform_int_distribution<int> position(OxSceneFileFormat::kHeaderSize, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    const QString damagedPath = path + QStringLiteral(".damaged");
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        QByteArray damaged = bytes;
        // Rounds 0 to 3 write 1, 2, 3 and 4 bytes, and round 4 starts again at 1. Fewer may really
        // change, as a place can come up twice or get the value it already had.
        for (int i = 0; i <= round % 4; ++i)
            damaged[position(random)] = char(value(random));
        QFile out(damagedPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return failed;
        out.write(resealedSceneFile(damaged));
        // Closed before loading, so that all bytes have reached the file.
        out.close();
        oxScene->clear();
        if (oxScene->loadScene(damagedPath) != OxScene::Ok) {
            ++failed;
            continue;
        }
        // A copy can load and yet have lost its holder or material; it is then neither counted as
        // failed nor checked.
        if (OxBrickMaterial* material = loadedBrickMaterial())
            check(*material);
    }
    oxScene->clear();
    return failed;
}

namespace {

// Where the int that opens section `sectionId` with the value `stored` stands:
// after the section's id and its length.
int sectionIntOffset(const QByteArray& bytes, short sectionId, qint32 stored)
{
    // The id takes 2 bytes, the length 4 and the int 4, hence the 10 bytes needed. The search
    // tries every byte position and does not walk the sections, so the limits on the length help
    // to rule out chance matches. The first match wins: an id at 100 has its length at 102 and its
    // int at 106, which is returned.
    for (int at = OxSceneFileFormat::kHeaderSize; at + 10 <= bytes.size(); ++at) {
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + at;
        const quint32 length = qFromLittleEndian<quint32>(data + 2);
        if (qFromLittleEndian<qint16>(data) == sectionId && length > 4 && length < 256 &&
            qFromLittleEndian<qint32>(data + 6) == stored)
            return at + 6;
    }
    return -1;
}

} // namespace

int loadWithSectionInt(const QString& path, short sectionId, qint32 stored, qint32 replacement)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray bytes = file.readAll();
    const int offset = sectionIntOffset(bytes, sectionId, stored);
    if (offset < 0)
        return -1;
    // Overwrites 4 bytes in place, so the section lengths and all later offsets stay true.
    qToLittleEndian<qint32>(replacement, bytes.data() + offset);
    const QString changedPath = path + QStringLiteral(".changed");
    QFile out(changedPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    out.write(resealedSceneFile(bytes));
    out.close();
    // The scene loaded from the copy is left in `oxScene` for the caller to look at.
    oxScene->clear();
    return oxScene->loadScene(changedPath);
}

} // namespace oxtest
