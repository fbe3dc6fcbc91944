// Brick users: their bricks and sets, the settings-text and scene-file forms
// of their networks, and the helpers the shader mixer reaches them through.
#include "dlcalllog.h"
#include "oxapp.h"
#include "oxbrickcamera.h"
#include "oxbrickfactory.h"
#include "oxbrickgroup.h"
#include "oxbricklight.h"
#include "oxbrickmaterial.h"
#include "oxbrickoptionsframe.h"
#include "oxbrickparammime.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxdelightrenderer.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxpropertyparam.h"
#include "oxrendermgr.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxshadermixerutility.h"
#include "oxtexture.h"
#include "testbrickrenderer.h"
#include "testbricks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Every stored fact of a user's network: bricks in id order with their
// attributes, and links as (position in that order : parameter index).
QString dumpUser(IOxBrickUser* user, bool withIds)
{
    // Two users with equal networks give equal text, so tests compare whole networks with one
    // string comparison and a mismatch prints both.
    QString text;
    QTextStream out(&text);
    const QList<OxShaderBrick*> bricks = user->getBricks().values();
    // indexOf gives -1 for a root that is null, so a set without a root is written as "root -1"
    // and still counts in the comparison.
    for (int s = 0; s < user->getNumBrickSets(); ++s)
        out << "set " << s << " root " << bricks.indexOf(user->getBrickSet(s)->getRoot()) << "\n";
    for (OxShaderBrick* brick : bricks) {
        OxSettings attributes;
        brick->getAttributes(&attributes);
        // Ids are optional because a copy may number its bricks afresh. Links use positions in the
        // list, so they stay comparable either way.
        out << brick->metaObject()->className() << (withIds ? QStringLiteral(" id %1").arg(brick->getBrickID()) : QString())
            << "\n"
            << attributes.toString();
        for (int i = 0; i < brick->getNumParameters(); ++i) {
            const OxBrickParam* p = brick->getParameter(i);
            // Only inputs are walked, so a link is written once, at its receiving end. The network
            // of buildMaterialNetwork gives "link 2 <- 1:0" under the surface and "link 2 <- 2:0"
            // under the gain brick.
            for (int c = 0; p->isInput() && c < p->getNumConnections(); ++c) {
                const OxBrickParam* far = p->getConnectedParam(c);
                // A far brick that is not in the user's own list is written as -1.
                out << "  link " << i << " <- " << bricks.indexOf(far->getOwnerBrick()) << ":"
                    << far->getOwnerBrick()->findParameterIndex(far) << "\n";
            }
        }
    }
    return text;
}

// A surface root fed by a multiply brick that another one feeds; ids 5, 9, 12.
void buildMaterialNetwork(OxBrickMaterial& material)
{
    auto* surface = new OxTestSurfaceBrick;
    auto* gain = new OxTestMultiplyBrick;
    auto* value = new OxTestMultiplyBrick;
    // The ids have gaps on purpose of use: code that renumbered bricks from 1 would show up in a
    // dump with ids, and tests fetch bricks by these numbers.
    surface->setBrickID(5);
    gain->setBrickID(9);
    value->setBrickID(12);
    // Brick settings are free key and value pairs beside the parameters; they have to survive the
    // round trips too.
    surface->getBrickSettings().insert(QStringLiteral("BrickTitle"), QStringLiteral("Skin"));
    surface->getBrickSettings().insert(QStringLiteral("PosX"), 40);
    // The file name holds a space and double quotes, so it comes back whole only if the text form
    // escapes its strings.
    qobject_cast<OxColorProperty*>(surface->colorParam()->getParamProperty())
        ->setMap(new OxTexture(QStringLiteral("maps/wood \"grain\".tdl")));
    qobject_cast<OxColorProperty*>(surface->colorParam()->getParamProperty())->setColorValue(QColor(10, 20, 30));
    // 0.125 is a power of two and so exact as a float, which keeps rounding in the text form out
    // of the comparison. It also differs from the parameter's default of 0.5, so a lost value is
    // noticed.
    qobject_cast<OxFloatProperty*>(gain->findProperty(QStringLiteral("factor")))->setValue(0.125f);
    gain->setLabel(QStringLiteral("Gain"));
    for (OxShaderBrick* brick : std::initializer_list<OxShaderBrick*>{surface, gain, value})
        EXPECT_GT(material.addBrick(brick), 0);
    // Parameter 0 of a multiply brick is its output and parameter 2 its value input. Data
    // therefore runs from value to gain to surface.
    EXPECT_TRUE(surface->addConnection(2, gain, 0));
    EXPECT_TRUE(gain->addConnection(2, value, 0));
}

// A light root whose scale a multiply brick feeds; ids 3 and 4.
void buildLightNetwork(OxBrickLight& light)
{
    auto* root = new OxTestLightBrick;
    auto* scale = new OxTestMultiplyBrick;
    root->setBrickID(3);
    scale->setBrickID(4);
    // A boolean setting here and an integer one in the material network cover two value types.
    root->getBrickSettings().insert(QStringLiteral("AutoArrange"), true);
    // Exact as a float like the material's factor, and different from the default intensity of 1.
    qobject_cast<OxFloatProperty*>(root->findProperty(QStringLiteral("intensity")))->setValue(2.5f);
    EXPECT_GT(light.addBrick(root), 0);
    EXPECT_GT(light.addBrick(scale), 0);
    EXPECT_TRUE(root->addConnection(2, scale, 0));
}

// The scene is one object shared by the whole program, so it is emptied before and after each test
// to keep nodes from leaking into the next one.
class BrickUsers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loading text or a scene file makes bricks by class name, which works for the test
        // classes once their factories are registered.
        oxtest::registerTestBricks();
        oxScene->clear();
    }
    void TearDown() override { oxScene->clear(); }
};

} // namespace

// Follows bricks through their life in a user: adding, refusal, renumbering, removal and deletion,
// with the root of the matching set checked along the way.
TEST_F(BrickUsers, bricksAreKeptByIdAndEachSetIsRootedAtItsKind)
{
    OxBrickMaterial material;
    QSignalSpy added(&material, &OxBrickMaterial::brickAdded);
    QSignalSpy removed(&material, &OxBrickMaterial::brickRemoved);
    auto* multiply = new OxTestMultiplyBrick;
    auto* surface = new OxTestSurfaceBrick;
    auto* light = new OxTestLightBrick;
    EXPECT_EQ(material.addBrick(multiply), 1);
    EXPECT_EQ(material.addBrick(surface), 2);
    // A refused add returns -1 and sends no signal, which is why five calls would still leave the
    // count below at 2.
    EXPECT_EQ(material.addBrick(surface), -1) << "already held";
    EXPECT_FALSE(material.acceptsBrick(light)) << "a light root has no set in a material";
    EXPECT_EQ(material.addBrick(light), -1);
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(material.getBrick(2), surface);
    EXPECT_EQ(surface->getElementParent(), &material);
    EXPECT_EQ(material.getNumBrickSets(), 3);
    EXPECT_EQ(material.getBrickSet(OxBrickMaterial::SurfaceSet)->getRoot(), surface);
    // An unfilled set exists but has a null root, while an index past the last set gives no set at
    // all.
    EXPECT_EQ(material.getBrickSet(OxBrickMaterial::DisplacementSet)->getRoot(), nullptr);
    EXPECT_EQ(material.getBrickSet(3), nullptr);

    // Ids stay unique; a brick renumbered to a free id is found under it.
    surface->setBrickID(1);
    // Id 1 belongs to the multiply brick, so the request is turned down and the surface keeps 2.
    EXPECT_EQ(surface->getBrickID(), 2);
    surface->setBrickID(8);
    EXPECT_EQ(material.getBrick(8), surface);
    // The old id has to be given up as well, or the brick could be found twice.
    EXPECT_EQ(material.getBrick(2), nullptr);

    // Removal empties the root of the set and hands the brick back, so the test deletes it itself
    // further down.
    EXPECT_TRUE(material.removeBrick(surface));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(material.getBrickSet(OxBrickMaterial::SurfaceSet)->getRoot(), nullptr);
    EXPECT_EQ(surface->parent(), nullptr) << "a removed brick is the caller's";
    // Deleted while the material still holds it. The surface has already left, so nothing may
    // remain in the list.
    delete multiply;
    EXPECT_TRUE(material.getBricks().isEmpty()) << "a deleted brick is forgotten";
    delete surface;

    OxBrickLight brickLight;
    // The material refused this brick and so never took it over; it can still be given to a light,
    // whose single set takes it as root.
    EXPECT_GT(brickLight.addBrick(light), 0);
    EXPECT_EQ(brickLight.getBrickSet(0)->getRoot(), light);
    OxBrickCamera camera;
    EXPECT_EQ(camera.getNumBrickSets(), 2);
    OxBrickGroup group;
    EXPECT_EQ(group.getNumBrickSets(), 0);
    // A group is itself a brick, so it has to refuse itself or it would contain itself.
    EXPECT_FALSE(group.acceptsBrick(&group));
    OxTestSurfaceBrick root;
    EXPECT_FALSE(group.acceptsBrick(&root)) << "roots are never grouped";
}

// Checks two ways through text: the static helpers, which write a chosen list of bricks and add
// them to another user, and the element's own attributes, which describe the user as a whole.
TEST_F(BrickUsers, networksRoundTripThroughSettingsText)
{
    OxBrickMaterial material(QStringLiteral("skin"));
    buildMaterialNetwork(material);
    OxBrickLight light(QStringLiteral("key"));
    buildLightNetwork(light);
    for (OxDefaultBrickUser* user : std::initializer_list<OxDefaultBrickUser*>{&material, &light}) {
        OxSettings written;
        // Passing the keys of the whole map selects every brick, so the copy should match the
        // complete network.
        OxDefaultBrickUser::getAttributesHelper(user, user->getBricks().keys(), &written, true);
        OxSettings read;
        // The settings are parsed back from their string, so the comparison covers the text syntax
        // and not just the objects in memory.
        ASSERT_TRUE(read.fromString(written.toString()));
        EXPECT_EQ(read, written);

        IOxBrickUser* copy = user->createNewUser();
        QHash<QString, OxShaderBrick*> names;
        // The helper returns how many bricks it made, 3 for the material and 2 for the light, and
        // fills names with them.
        EXPECT_EQ(OxDefaultBrickUser::setAttributesHelper(copy, &read, names, true), user->getBricks().size());
        for (OxShaderBrick* brick : user->getBricks()) {
            // Names are built from the id in the text, so the source brick 9 leads to its copy
            // under "Brick_9", whatever id the copy has now.
            OxShaderBrick* made = names.value(QStringLiteral("Brick_%1").arg(brick->getBrickID()));
            ASSERT_TRUE(made) << brick->getBrickID();
            EXPECT_STREQ(made->metaObject()->className(), brick->metaObject()->className());
        }
        // Ids are left out here, since the helper adds bricks to a user and this check doesn't
        // hold it to their old numbers.
        EXPECT_EQ(dumpUser(copy, false), dumpUser(user, false));

        // The element's own attributes carry the whole user, ids included.
        OxSettings attributes;
        user->getElement()->getAttributes(&attributes);
        IOxBrickUser* whole = user->createNewUser();
        // Success is reported by returning the element itself.
        EXPECT_EQ(whole->getElement()->setAttributes(&attributes), whole->getElement());
        EXPECT_EQ(dumpUser(whole, true), dumpUser(user, true));
        copy->release();
        whole->release();
    }
    // No event loop runs in the test, so deletions that were put off would stay pending unless
    // they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Settings text can name any class or link, so reading it must make only bricks that the user
// accepts and drop the rest without failing as a whole.
TEST_F(BrickUsers, textNamingClassesThatAreNoBricksCreatesNothing)
{
    OxSettings text;
    // Bricks 1 and 2 name classes that are not bricks, 3 an unknown class, 4 no class, 5 a light
    // root that a material refuses, and 7 is a string in place of a tree. Only 6 can be made.
    // Link_0 starts at brick 1, which never comes to exist, and Link_1 asks for parameter 99 of a
    // brick with three.
    ASSERT_TRUE(
        text.fromString(QStringLiteral("\"Brick_1\" = { \"NuvoraClassName\" = \"OxDefaultMaterial\"; };\n"
                                       "\"Brick_2\" = { \"NuvoraClassName\" = \"OxScene\"; };\n"
                                       "\"Brick_3\" = { \"NuvoraClassName\" = \"NoSuchClass\"; };\n"
                                       "\"Brick_4\" = { \"Label\" = \"no class\"; };\n"
                                       "\"Brick_5\" = { \"NuvoraClassName\" = \"OxTestLightBrick\"; };\n"
                                       "\"Brick_6\" = { \"NuvoraClassName\" = \"OxTestMultiplyBrick\"; \"Label\" = \"kept\"; };\n"
                                       "\"Brick_7\" = \"not a tree\";\n"
                                       "\"Links\" = { \"Link_0\" = { \"In\" = 6; \"InParam\" = 2; \"Out\" = 1; "
                                       "\"OutParam\" = 0; }; \"Link_1\" = { \"In\" = 6; \"InParam\" = 99; \"Out\" = 6; "
                                       "\"OutParam\" = 0; }; };\n")));
    OxBrickMaterial material;
    // Counted after the test's own material exists, so a difference later can only come from
    // reading the text.
    const int materialsBefore = OxMaterial::getNumMaterials();
    QHash<QString, OxShaderBrick*> names;
    EXPECT_EQ(OxDefaultBrickUser::setAttributesHelper(&material, &text, names, true), 1);
    ASSERT_EQ(names.size(), 1);
    OxShaderBrick* kept = names.value(QStringLiteral("Brick_6"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getLabel(), QStringLiteral("kept"));
    // Both links end at brick 6, so an input without connections shows that they were dropped.
    EXPECT_EQ(kept->getParameter(2)->getNumConnections(), 0);
    EXPECT_EQ(OxMaterial::getNumMaterials(), materialsBefore) << "no material was made and left behind";
    EXPECT_EQ(material.getBricks().size(), 1);

    // The factory wraps a class that exists but makes no bricks. Like the empty factory below, it
    // answers with null.
    OxBrickFactory notABrick(oxApp->findClassFactory(QStringLiteral("OxDefaultMaterial")));
    EXPECT_EQ(notABrick.generateBrick(), nullptr);
    EXPECT_EQ(OxBrickFactory().generateBrick(), nullptr);
    OxBrickFactory saved(OxDefaultBrickUser::getBrickClassFactory(QStringLiteral("OxTestMultiplyBrick")));
    // The class name in the text contradicts the factory on purpose of the check below: the label
    // is taken from the text, the class is not.
    ASSERT_TRUE(saved.getSettings()->fromString(QStringLiteral("\"NuvoraClassName\" = \"OxScene\"; \"Label\" = \"from file\";")));
    std::unique_ptr<OxShaderBrick> generated(saved.generateBrick());
    ASSERT_TRUE(generated) << "the factory's class decides, not the text";
    EXPECT_STREQ(generated->metaObject()->className(), "OxTestMultiplyBrick");
    EXPECT_EQ(generated->getLabel(), QStringLiteral("from file"));
    // Looks the types up by their names as strings; an unregistered name would give 0 in place of
    // the id of the type.
    EXPECT_EQ(QMetaType::type("OxBrickFactory"), qMetaTypeId<OxBrickFactory>());
    EXPECT_EQ(QMetaType::type("IOxBrickUser*"), qMetaTypeId<IOxBrickUser*>());
}

// Saves a material and a light into one file, empties the scene and compares what is loaded with
// what was noted before.
TEST_F(BrickUsers, networksIdsAndSettingsRoundTripThroughASceneFile)
{
    auto* material = new OxBrickMaterial(QStringLiteral("skin"));
    buildMaterialNetwork(*material);
    auto* node = new OxNode(QStringLiteral("box"));
    auto* object = new OxObject(QStringLiteral("object"));
    auto* shape = new OxPolyShape(QStringLiteral("shape"));
    // A material is no node, so it gets into the scene through a shape, an object and a node. The
    // light is a node and is added directly.
    shape->addMaterial(material);
    object->addShape(shape);
    node->setObject(object);
    oxScene->addNode(node);
    auto* light = new OxBrickLight(QStringLiteral("key"));
    buildLightNetwork(*light);
    oxScene->addNode(light);
    // The dumps and the uuid are taken now, as clearing the scene below ends the use of these
    // pointers.
    const QString materialDump = dumpUser(material, true);
    const QString lightDump = dumpUser(light, true);
    const QUuid uuid = material->getUuid();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bricks.kys"));
    ASSERT_TRUE(oxScene->saveScene(path));
    // Without this the search after loading could come upon the old objects.
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), int(OxScene::Ok)) << oxScene->getLastError().toStdString();
    OxBrickMaterial* loadedMaterial = nullptr;
    OxBrickLight* loadedLight = nullptr;
    // The light is recognised by its own type, the material as the first one on the current shape
    // of a node's object. Nodes of other kinds are passed over.
    for (OxNode* loaded : oxScene->getNodeList()) {
        if (auto* l = qobject_cast<OxBrickLight*>(loaded))
            loadedLight = l;
        if (loaded->getObject() && loaded->getObject()->getCurrentShape())
            loadedMaterial = qobject_cast<OxBrickMaterial*>(loaded->getObject()->getCurrentShape()->getMaterial(0));
    }
    ASSERT_TRUE(loadedMaterial);
    ASSERT_TRUE(loadedLight);
    EXPECT_EQ(dumpUser(loadedMaterial, true), materialDump);
    EXPECT_EQ(dumpUser(loadedLight, true), lightDump);
    EXPECT_EQ(loadedMaterial->getUuid(), uuid);
    // Once it is part of a scene, a user lists itself as the scene's user.
    EXPECT_EQ(loadedMaterial->getSceneUsers(), QList<IOxBrickUser*>{loadedMaterial});
    EXPECT_EQ(loadedLight->getSceneUsers(), QList<IOxBrickUser*>{loadedLight});
}

// Drag data carries a key rather than the parameter itself, so decoding has to reject any key that
// doesn't lead to a parameter alive in this process.
TEST_F(BrickUsers, draggedParameterDataNamesOnlyLiveParametersOfThisProcess)
{
    auto* brick = new OxTestMultiplyBrick;
    OxBrickParam* param = brick->getParameter(0);
    OxBrickParamMime data(param);
    EXPECT_EQ(OxBrickParamMime::decode(&data), param);
    // The valid key is kept to be offered again below under a different format.
    const QByteArray key = data.data(OxBrickParamMime::s_mimeType);

    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    // Each entry spoils the key in its own way: a bare address, an unknown number, a blank number,
    // another process id, an extra field, no bytes and 64 bytes of 0xFF. Decoding must give null
    // for each rather than turn the bytes into a pointer.
    const QByteArray foreign[] = {QByteArray::number(quintptr(param)),
                                  pid + ":999999",
                                  pid + ":",
                                  "1:1",
                                  pid + ":1:1",
                                  QByteArray(),
                                  QByteArray(64, '\xff')};
    for (const QByteArray& bytes : foreign) {
        QMimeData other;
        other.setData(OxBrickParamMime::s_mimeType, bytes);
        EXPECT_EQ(OxBrickParamMime::decode(&other), nullptr) << bytes.toStdString();
    }
    QMimeData text;
    // These are the bytes that decoded correctly above, now stored as plain text.
    text.setText(QString::fromLatin1(key));
    EXPECT_EQ(OxBrickParamMime::decode(&text), nullptr) << "only the drag format counts";
    EXPECT_EQ(OxBrickParamMime::decode(nullptr), nullptr);
    // The drag data outlives the brick and still holds its key, so decoding has to look the
    // parameter up anew and may not return a pointer kept from before.
    delete brick;
    EXPECT_EQ(OxBrickParamMime::decode(&data), nullptr) << "the parameter is gone";
}

// Moves two bricks of a material into a group by copying them, then checks that the surface is
// still fed and that the shader source stays the same.
TEST_F(BrickUsers, aGroupsCopiesKeepTheLinksThatLeaveTheGroupAndTheShaderFollowsThem)
{
    OxBrickMaterial material;
    buildMaterialNetwork(material);
    OxShaderBrick* surface = material.getBrick(5);
    OxShaderBrick* gain = material.getBrick(9);
    OxShaderBrick* value = material.getBrick(12);
    // Source of the ungrouped network, the reference for both comparisons below.
    const QString before = material.getBrickSet(0)->compile(QStringLiteral("grouped"));

    OxSettings settings;
    // The surface is not selected, so the settings rebuild the link between 12 and 9, and the link
    // to the surface has to be made by hand.
    OxDefaultBrickUser::getAttributesHelper(&material, {9, 12}, &settings, true);
    auto* group = new OxBrickGroup;
    QHash<QString, OxShaderBrick*> names;
    ASSERT_EQ(OxDefaultBrickUser::setAttributesHelper(group, &settings, names, true), 2);
    OxShaderBrick* gainCopy = names.value(QStringLiteral("Brick_9"));
    OxShaderBrick* valueCopy = names.value(QStringLiteral("Brick_12"));
    ASSERT_TRUE(gainCopy && valueCopy);
    EXPECT_EQ(gainCopy->getParameter(2)->getConnectedParam(0), valueCopy->getParameter(0)) << "the inner link is made again";
    EXPECT_EQ(gainCopy->getElementParent(), group);
    // Made while the copy already sits in the group but before the group joins the material; the
    // link crosses the group's border.
    EXPECT_TRUE(surface->getParameter(2)->addConnection(gainCopy->getParameter(0)));
    // With the originals gone the surface can only be fed by the copy inside the group, so equal
    // source below proves that the new link is followed.
    delete gain;
    delete value;
    EXPECT_GT(material.addBrick(group), 0);

    QList<OxShaderBrick*> upstream;
    surface->getBrickList(true, false, true, upstream);
    // The nearest brick comes first, and the group itself doesn't appear, only the bricks within
    // it.
    EXPECT_EQ(upstream, (QList<OxShaderBrick*>{gainCopy, valueCopy}));
    EXPECT_EQ(material.getBrickSet(0)->compile(QStringLiteral("grouped")), before);

    // The link out of the group survives the material's text form.
    OxSettings attributes;
    material.getAttributes(&attributes);
    OxSettings text;
    ASSERT_TRUE(text.fromString(attributes.toString()));
    // A link that starts inside a group needs this extra entry to say which inner brick feeds it.
    EXPECT_TRUE(attributes.toString().contains(QStringLiteral("\"OutInner\" = \"1\";"))) << attributes.toString().toStdString();
    OxBrickMaterial copy;
    EXPECT_EQ(copy.setAttributes(&text), &copy);
    EXPECT_EQ(dumpUser(&copy, true), dumpUser(&material, true));
    // The dump walks the bricks that getBricks returns, so compiling the copy also shows that the
    // links through the group lead to the right inner bricks.
    EXPECT_EQ(copy.getBrickSet(0)->compile(QStringLiteral("grouped")), before);
}

// Records the calls that material, light and camera send to the renderer and searches them as RIB
// text.
TEST_F(BrickUsers, materialsAndLightsIssueTheirCompiledNetworks)
{
    OxRenderMgr* mgr = oxApp->getRenderMgr();
    // The render manager belongs to the application and outlives the test, so the renderer is
    // added only if it isn't there yet.
    if (!mgr->findRenderer(QStringLiteral("OxDelightRenderer")))
        mgr->addRenderer(new OxDelightRenderer);
    ASSERT_TRUE(mgr->setActiveRenderer(QStringLiteral("OxDelightRenderer")));

    OxBrickMaterial material;
    buildMaterialNetwork(material);
    OxBrickMaterial plain;
    OxBrickLight light;
    buildLightNetwork(light);
    OxBrickLight broken;
    buildLightNetwork(broken);
    // Parameter 2 of the multiply brick has no link, so its default expression goes into the
    // shader source. The name is declared nowhere, which makes the compile fail.
    broken.getBrick(4)->getParameter(2)->setDefaultExpression(QStringLiteral("undeclaredThing"));
    OxBrickCamera camera;
    auto* imager = new OxTestImagerBrick;
    ASSERT_GT(camera.addBrick(imager), 0);
    oxtest::OxTestBrickRenderer renderer;
    OxRenderSettings settings(&renderer, nullptr);
    // Cleared before recording starts, so the entries come from the calls between enable and
    // disable alone.
    DlCallLog::clear();
    DlCallLog::enable();
    renderer.begin();
    material.setRender(settings);
    plain.setRender(settings);
    light.create(settings, QString());
    broken.create(settings, QString());
    camera.setRenderGlobals(settings);
    renderer.end();
    DlCallLog::disable();
    QStringList calls;
    for (const DlRequest& request : DlCallLog::entries())
        calls << QString::fromStdString(request.toRib());
    const QString log = calls.join(QLatin1Char('\n'));

    const QString surfaceFile = material.getBrickSet(0)->getShaderFile();
    ASSERT_FALSE(surfaceFile.isEmpty());
    // completeBaseName cuts only the last suffix: "/tmp/a.b.sdl" gives "/tmp/a.b", the name the
    // Surface call uses.
    const QString surfaceName = QFileInfo(surfaceFile).path() + QLatin1Char('/') + QFileInfo(surfaceFile).completeBaseName();
    // The 2 is set by the multiply brick at render time and differs from the token's declared
    // default of 1, so it shows that brick settings reach the call.
    EXPECT_TRUE(log.contains(QStringLiteral("Surface \"%1\" \"float testscale\" [2]").arg(surfaceName))) << log.toStdString();
    // The line end right after the name means that the call has no parameters.
    EXPECT_TRUE(log.contains(QStringLiteral("Surface \"oxdefault\"\n"))) << "a material without bricks renders as the base does\n"
                                                                         << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("LightSource \""))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Illuminate"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("LightSource \"pointlight\""))) << "a light that does not compile still lights";
    // Only the folder of the shader is compared, up to the slash, not its file name.
    EXPECT_TRUE(log.contains(QStringLiteral("Imager \"%1/").arg(QFileInfo(camera.getBrickSet(0)->getShaderFile()).path())))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Atmosphere"))) << "the camera has no atmosphere network";
    // Rendering compiled the set, and nothing has changed it since.
    EXPECT_FALSE(material.getBrickSet(0)->needsCompile());
}

TEST_F(BrickUsers, theMixerFindsOneUserPerKindAndAFolderForSavedBricks)
{
    // The users in this list are handed to the caller, who has to release each one.
    QList<IOxBrickUser*> kinds = OxShaderMixerUtility::getBrickUserList();
    ASSERT_EQ(kinds.size(), 3);
    QStringList names, extensions;
    // A QPointer turns null when its object is destroyed, so the test can ask about released users
    // without touching freed memory.
    QList<QPointer<QObject>> elements;
    for (IOxBrickUser* kind : kinds) {
        names << kind->getTypeName();
        extensions << kind->getSetupExtension();
        elements << kind->getElement();
        EXPECT_EQ(OxShaderMixerUtility::toBrickUser(kind->getElement()), kind);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Material"), QStringLiteral("Light"), QStringLiteral("Camera")}));
    // removeDuplicates returns how many entries it took out, so 0 means that the extensions all
    // differ.
    EXPECT_EQ(extensions.removeDuplicates(), 0);
    OxNode plainNode;
    EXPECT_EQ(OxShaderMixerUtility::toBrickUser(&plainNode), nullptr);
    EXPECT_EQ(OxShaderMixerUtility::toBrickUser(nullptr), nullptr);
    for (IOxBrickUser* kind : kinds)
        kind->release();
    // The release takes effect through deferred deletion, so the elements are checked only after
    // those events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject>& element : elements)
        EXPECT_TRUE(element.isNull()) << "editor users go when released";

    // A scene user stays when an editor lets go of it.
    auto* light = new OxBrickLight(QStringLiteral("key"));
    oxScene->addNode(light);
    QPointer<OxBrickLight> kept(light);
    // The scene holds this light, so the same call that ends an editor's user must leave it alive.
    light->release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept.isNull());

    const QString folder = OxShaderMixerUtility::getCustomBrickPath();
    EXPECT_TRUE(folder.startsWith(oxApp->getAppDataPath()));
    // Two missing levels are asked for at once, so the parent folders have to be made too.
    EXPECT_TRUE(OxShaderMixerUtility::createDirs(folder + QStringLiteral("/a/b")));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/a/b")).isDir());
    EXPECT_FALSE(OxShaderMixerUtility::createDirs(QString()));

    OxDefaultMaterial standard(QStringLiteral("standard"));
    EXPECT_EQ(OxBrickMaterial::convertDefaultMaterial(&standard), nullptr) << "no plug-in builds brick materials here";
}

// Needs neither scene nor factories and so runs without the fixture.
TEST(BrickOptionsFrame, connectorsSitOnTheSideTheLayoutFlowsToInRowsOfEveryParameter)
{
    OxTestMultiplyBrick brick;
    ASSERT_FALSE(brick.getParameter(0)->getIsAdvanced()) << "parameters start plainly shown";
    brick.getParameter(1)->setIsAdvanced(true);
    OxBrickOptionsFrame frame;
    // Three parameters share a height of 60, so each row is 20 high with its centre at 10, 30 or
    // 50. The output in row 0 sits at y 10 and the input in row 2 at y 50.
    frame.resize(100, 60);
    frame.setBrick(&brick);
    OxBrickParam* output = brick.getParameter(0);
    OxBrickParam* input = brick.getParameter(2);
    EXPECT_TRUE(frame.isRightToLeft());
    // Flowing right to left puts outputs on the left edge, x 0, and inputs on the right edge, x
    // 100; the other direction swaps the two.
    EXPECT_EQ(frame.getParamPosition(output), QPoint(0, 10));
    EXPECT_EQ(frame.getParamPosition(input), QPoint(100, 50));
    QSignalSpy hidden(&frame, &OxBrickOptionsFrame::hideAdvancedChanged);
    frame.setHideAdvanced(true);
    frame.setIsRightToLeft(false);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(frame.getParamPosition(output), QPoint(100, 10));
    // The hidden parameter is the row between these two. If its row closed up, the input would
    // move away from y 50 and its drawn links with it.
    EXPECT_EQ(frame.getParamPosition(input), QPoint(0, 50)) << "a hidden advanced parameter keeps its row";
}
