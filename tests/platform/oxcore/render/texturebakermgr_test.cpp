// The texture-baker manager and the bakers' base: bakers by class name, the
// bakers made from registered classes, the shared options, and what the base
// gives every baker (output folder, nodes of a material, manual bakes of the
// selection, the cancel of an automatic bake).
#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxtclassfactory.h"
#include "oxtestenvironment.h"
#include "oxtexturebakermgr.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {
// Adds nothing to the base, so it shows the base's own behaviour. Q_OBJECT is still needed: it
// gives the class the name that findBaker compares.
class OxTestBaker : public OxAbstractTextureBaker {
    Q_OBJECT
};

// Records the materials of each manual bake and the flags it ran with.
class OxRecordingBaker : public OxAbstractTextureBaker {
    Q_OBJECT
public:
    // The flags are noted during the bake because manualBake sets them for its duration and puts
    // them back afterwards.
    void bakeMaterials(const QList<OxMaterial*>& materials) override
    {
        baked.append(materials);
        flags.append({useOptionsFolder, useMakeEvents});
        // A second manual bake while this one is under way.
        if (nested) {
            // nested stays true, so a second bake that really started would come back here and
            // nest without end. manualBake must return without baking.
            readyBake();
            manualBake();
            endBake();
        }
    }
    // Makes the base's answer available to the tests.
    bool continues() const { return shouldContinueAutoBake(); }

    struct Flags {
        bool optionsFolder;
        bool makeEvents;
    };
    QList<QList<OxMaterial*>> baked;
    QList<Flags> flags;
    bool nested = false;
};

// Builds the chain by which a baker gets from a node to a material: the node has an object, the
// object a shape, the shape the material. The node is handed to the scene and not deleted by the
// tests, which clear the scene instead.
OxNode* addNodeWith(OxMaterial* material, const QString& name)
{
    auto* shape = new OxPolyShape(QStringLiteral("shape"));
    shape->addMaterial(material);
    auto* object = new OxObject(QStringLiteral("object"));
    object->addShape(shape);
    auto* node = new OxNode(name);
    node->setObject(object);
    oxScene->addNode(node);
    return node;
}
} // namespace

TEST(TextureBakerMgr, findsBakersByClassNameUntilTheyAreDestroyed)
{
    OxTextureBakerMgr* manager = oxApp->getTextureBakerMgr();
    auto* baker = new OxTestBaker;
    manager->addBaker(baker);
    EXPECT_EQ(manager->findBaker(QStringLiteral("OxTestBaker")), baker);
    EXPECT_EQ(manager->findBaker(QStringLiteral("Ox3DelightTextureBaker")), nullptr);
    // The baker is deleted without being removed from the manager first; the manager must drop it
    // by itself, or the next search would touch a dead object.
    delete baker;
    EXPECT_EQ(manager->findBaker(QStringLiteral("OxTestBaker")), nullptr);
}

TEST(TextureBakerMgr, makesOneBakerOfEveryRegisteredBakerClassAndSharesItsOptions)
{
    // Static, because the application is given the factory's address and the test does not
    // unregister it, so it has to outlive the test.
    static OxTClassFactory<OxRecordingBaker> factory(OxGUID::fromString(QStringLiteral("6C1B1E0A-3D7E-4C55-9E77-0B1F6C1D2E01")));
    ASSERT_TRUE(oxApp->registerClassFactory(&factory));
    OxTextureBakerMgr* manager = oxApp->getTextureBakerMgr();
    manager->createBakers();
    // The second call must find the baker of the first and make no other, hence the single child
    // below.
    manager->createBakers();
    QPointer<OxAbstractTextureBaker> baker = manager->findBaker(QStringLiteral("OxRecordingBaker"));
    ASSERT_FALSE(baker.isNull());
    EXPECT_EQ(manager->findChildren<OxRecordingBaker*>().size(), 1);
    // The pointers are compared, not the values: the baker works on the manager's own options and
    // sees each change at once.
    EXPECT_EQ(baker->getBakeOptions(), manager->getBakerOptions());

    OxBakerOptions options;
    options.imageSize = QSize(300, 300);
    manager->setBakerOptions(options);
    // The manager took a copy, so changing the local options afterwards does not reach the baker,
    // which still reads 300 by 300.
    options.imageSize = QSize(10, 10);
    EXPECT_EQ(baker->getBakeOptions()->imageSize, QSize(300, 300));
    // Removes the baker from the shared manager, so that it does not remain for later tests.
    delete baker.data();
}

TEST(TextureBakerBase, writesIntoTheOptionsFolderOnlyWhenAskedAndOneIsGiven)
{
    OxTestBaker baker;
    EXPECT_TRUE(baker.getDefaultOutputFolder().endsWith(QStringLiteral("/Baked Textures/")));
    baker.setDefaultOutputFolder(QStringLiteral("/default"));
    EXPECT_EQ(baker.getDefaultOutputFolder(), QStringLiteral("/default/"));
    // The options' folder wins only if the flag is set and the folder is not empty; otherwise the
    // default folder is used. Either is returned with a closing slash.
    const struct {
        bool useOptions;
        const char* folder;
        const char* chosen;
    } cases[] = {
        {false, "/chosen/", "/default/"},
        {true, "/chosen/", "/chosen/"},
        {true, "/chosen", "/chosen/"},
        {true, "", "/default/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        baker.getBakeOptions()->setRenderImgFilePath(QString::fromLatin1(c.folder));
        baker.setUseOptionsFolder(c.useOptions);
        EXPECT_EQ(baker.getOutputFolder(), QString::fromLatin1(c.chosen));
    }
    baker.getBakeOptions()->setRenderImgFilePath(QString());
}

TEST(TextureBakerBase, findsTheNodesWhoseCurrentShapeUsesAMaterial)
{
    // The scene is shared by the tests, so nodes left from another one would turn up in the
    // result.
    oxScene->clear();
    auto* skin = new OxMaterial(QStringLiteral("Skin"));
    auto* eyes = new OxMaterial(QStringLiteral("Eyes"));
    OxNode* first = addNodeWith(skin, QStringLiteral("first"));
    addNodeWith(eyes, QStringLiteral("second"));
    OxNode* third = addNodeWith(skin, QStringLiteral("third"));
    // The list already holds the first node. Matches are appended without clearing it or looking
    // for duplicates, so the node appears twice afterwards; callers who want the matches alone
    // must pass an empty list.
    QList<OxNode*> nodes{first};
    OxAbstractTextureBaker::getNodesByMaterial(skin, nodes);
    EXPECT_EQ(nodes, QList<OxNode*>({first, first, third}));
    nodes.clear();
    // A null material matches no node and leaves the list empty.
    OxAbstractTextureBaker::getNodesByMaterial(nullptr, nodes);
    EXPECT_TRUE(nodes.isEmpty());
    oxScene->clear();
}

TEST(TextureBakerBase, aManualBakeBakesTheSelectedMaterialsWithItsOwnFlagsOnceAtATime)
{
    oxScene->clear();
    auto* skin = new OxMaterial(QStringLiteral("Skin"));
    auto* eyes = new OxMaterial(QStringLiteral("Eyes"));
    auto* hair = new OxMaterial(QStringLiteral("Hair"));
    for (OxMaterial* material : {skin, eyes, hair})
        addNodeWith(material, material->getName());
    skin->select();
    hair->select();
    OxRecordingBaker baker;
    baker.nested = true;
    baker.manualBake();
    // The nested call found a bake under way and started none.
    ASSERT_EQ(baker.baked.size(), 1);
    EXPECT_EQ(baker.baked.first(), QList<OxMaterial*>({skin, hair}));
    EXPECT_TRUE(baker.flags.first().optionsFolder);
    EXPECT_TRUE(baker.flags.first().makeEvents);
    // Both flags were true inside the bake and are false again here: a manual bake must not change
    // the settings of a later automatic one.
    EXPECT_FALSE(baker.getUseOptionsFolder());
    EXPECT_FALSE(baker.getUseMakeEvents());
    EXPECT_FALSE(baker.isBaking());

    // Without a selected material, the selected nodes' materials.
    skin->select(false);
    hair->select(false);
    baker.nested = false;
    // Eyes is selected before Skin, though Skin was added to the scene first. The materials are
    // expected in the order of selection.
    oxScene->selectOnly(oxScene->findNode(QStringLiteral("Eyes")));
    oxScene->selectNode(oxScene->findNode(QStringLiteral("Skin")));
    baker.manualBake();
    ASSERT_EQ(baker.baked.size(), 2);
    EXPECT_EQ(baker.baked.last(), QList<OxMaterial*>({eyes, skin}));
    oxScene->clear();
}

TEST(TextureBakerBase, anAutomaticBakeStopsOnceTheProgressIsCancelled)
{
    OxRecordingBaker baker;
    // With no progress running there is nothing to cancel, so a bake may go on.
    EXPECT_TRUE(baker.continues());
    oxApp->startProgress(QStringLiteral("Baking"), 10, true);
    EXPECT_TRUE(baker.continues());
    oxApp->cancelProgress();
    EXPECT_FALSE(baker.continues());
    // Finishing the progress also ends its cancelled state; without that, the next bake would stop
    // at once.
    oxApp->finishProgress();
    EXPECT_TRUE(baker.continues());
}

#include "texturebakermgr_test.moc"
