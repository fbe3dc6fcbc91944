// The bridge against the fake modeller launched as "Tessaro.exe" from the
// install folder the registry names: two processes over shared memory.
#include "oxapp.h"
#include "oxbridgedatawriter.h"
#include "oxdefaultmaterial.h"
#include "oxfakemodeller.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsharedmemory.h"
#include "oxskeleton.h"
#include "oxtessarobridge.h"
#include "oxtessarochannel.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxtestvec3.h"
#include "oxvertexmesh.h"

#include "bridgetestsupport.h"
#include "oxbridgetestprop.h"
#include "returnedshapebridge.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxshape.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives every test its own folder with a fake modeller and a registry that points to it, so blocks
// recorded by one test are not counted in another. The modeller inherits the environment when it
// is launched, so variables meant for it must be set before the first executeAction.
class BridgeWithModeller : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        install = folder.filePath(QStringLiteral("Tessaro"));
        ASSERT_TRUE(oxtest::FakeModeller::installAsTessaro(install, folder.filePath(QStringLiteral("registry"))));
        qputenv("NUVORA_REGISTRY", folder.filePath(QStringLiteral("registry")).toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("NUVORA_REGISTRY");
        // Unset here for every test, so that a modeller started later does not hold the lock as
        // well.
        qunsetenv("FAKEMODELLER_HOLD");
        oxScene->clear();
    }
    // Returns null when the import fails; callers assert on it before using the figure.
    OxSkeleton* importFigure(const QString& label)
    {
        OxSkeleton* figure = bridgetest::importTestFigure(folder);
        if (figure)
            figure->setLabel(label);
        return figure;
    }
    OxNode* addProp(const QString& label)
    {
        OxNode* prop =
            oxtest::makeBridgeTestProp(new OxDefaultMaterial(QStringLiteral("a")), new OxDefaultMaterial(QStringLiteral("b")));
        // The label is what a sent block carries, so the tests recognise the prop by it.
        prop->setLabel(label);
        oxScene->addNode(prop);
        return prop;
    }
    // Reads the modeller's record anew on every call, so it can be used as a wait condition. A
    // line without a code counts as -1 and is skipped.
    QList<QJsonObject> blocks() const
    {
        QList<QJsonObject> sent;
        for (const QJsonObject& line : oxtest::FakeModeller::received(install))
            if (line.value("code").toInt(-1) == OxTessaroBridge::eDataSent)
                sent << line;
        return sent;
    }

    OxTestFolder folder;
    QString install;
};

TEST_F(BridgeWithModeller, theSelectionGoesOverFigureClothingThenPropsUntilTheModellerCloses)
{
    OxSkeleton* body = importFigure(QStringLiteral("Body"));
    OxSkeleton* shirt = importFigure(QStringLiteral("Shirt"));
    ASSERT_TRUE(body && shirt);
    // The shirt is not selected below. It goes along because it follows the body, so three
    // selected nodes make four blocks.
    shirt->setFollowTarget(body);
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    OxNode* chair = addProp(QStringLiteral("Chair"));
    oxScene->selectNode(body);
    oxScene->selectNode(lamp);
    oxScene->selectNode(chair);

    OxTessaroBridge bridge;
    QMetaObject::invokeMethod(&bridge, "executeAction");
    ASSERT_TRUE(bridge.isLinked()) << "the modeller was launched";
    // The bridge works from its timer, so the wait has to let events run. An empty list alone is
    // not enough: the last block must also have been acknowledged.
    ASSERT_TRUE(oxtest::waitUntil([&] {
        return blocks().size() == 4 && bridge.sendList().isEmpty() && !bridge.isBlockOutstanding();
    })) << blocks().size()
        << " blocks";

    const QList<OxNode*> sent{body, shirt, lamp, chair};
    const QList<QJsonObject> received = blocks();
    for (int i = 0; i < sent.size(); ++i) {
        // Builds the geometry for the node again through the bridge's own writer, so the block is
        // compared with what should have been written for it.
        OxBridgeDataWriter writer(sent[i], QString());
        ASSERT_TRUE(writer.geometry());
        const QJsonObject& block = received[i];
        EXPECT_EQ(block.value("label").toString(), sent[i]->getLabel()) << i;
        EXPECT_EQ(block.value("vertices").toInt(), writer.geometry()->getNumVertices()) << i;
        // Blocks carry positions at a tenth of the scene's scale: a vertex at x = 10 arrives as 1.
        const OxVec3 first = writer.geometry()->getVerticesPtr()[0] * 0.1f;
        const QJsonArray at = block.value("first").toArray();
        ASSERT_EQ(at.size(), 3) << i;
        EXPECT_NEAR(at[0].toDouble(), first.x, 1e-5) << i;
        EXPECT_NEAR(at[1].toDouble(), first.y, 1e-5) << i;
        EXPECT_NEAR(at[2].toDouble(), first.z, 1e-5) << i;
    }

    // terminate() asks the process to end, so it can still post its closing message; kill() would
    // leave it no chance.
    bridge.modellerProcess()->terminate(); // the modeller quits and says so
    EXPECT_TRUE(oxtest::waitUntil([&] { return !bridge.isLinked(); }));
    EXPECT_FALSE(bridge.pollTimer()->isActive());
    EXPECT_TRUE(oxtest::waitUntil([&] { return bridge.modellerProcess()->state() == QProcess::NotRunning; }))
        << "the modeller left";
}

TEST_F(BridgeWithModeller, aModellerKilledHoldingTheBlocksLockFailsTheNextTransferInsteadOfHanging)
{
    qputenv("FAKEMODELLER_HOLD", "1");
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    OxNode* chair = addProp(QStringLiteral("Chair"));
    oxScene->selectNode(lamp);
    oxScene->selectNode(chair);
    OxTessaroBridge bridge;
    bridge.setDataLockWait(300);
    QMetaObject::invokeMethod(&bridge, "executeAction");
    // Waits until the modeller reports that it holds the lock, so the kill below comes while the
    // lock is taken.
    ASSERT_TRUE(oxtest::waitUntil([&] {
        for (const QJsonObject& line : oxtest::FakeModeller::received(install))
            if (line.value("holding").toBool())
                return true;
        return false;
    }));
    // A named semaphore does not get its count back when its holder dies, so the lock stays taken.
    bridge.modellerProcess()->kill();
    ASSERT_TRUE(bridge.modellerProcess()->waitForFinished(5000));
    // A size in bytes, matching the seek() below, so only text logged after the kill is read.
    const qint64 logged = QFileInfo(oxApp->getLogFilePath()).size();

    QElapsedTimer timer;
    timer.start();
    // Lamp went over before the kill, so Chair is the node that meets the dead lock. The wait was
    // set to 300 and the bound of 3000 leaves room for a slow machine.
    bridge.sendNextNode();
    EXPECT_LT(timer.elapsed(), 3000) << "waited for a lock nobody will give back";
    QFile log(oxApp->getLogFilePath());
    log.open(QIODevice::ReadOnly);
    log.seek(logged);
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Could not send \"Chair\" to Tessaro"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("(reason 7)"))) << qPrintable(text);
    ASSERT_EQ(bridge.sendList().getNum(), 1);
    EXPECT_EQ(bridge.sendList()[0], chair) << "the node waits for the next transfer";

    // The failed attempt closed the old block together with its lock, so the same node goes
    // through now.
    bridge.sendNextNode();
    EXPECT_TRUE(bridge.sendList().isEmpty()) << "a fresh block goes once the dead peer's is gone";
}

// A bridge that goes with the modeller still running ends it after letting go
// of the link: killed, the modeller leaves the link's names behind in /dev/shm.
// They must not stop the next bridge of the process from linking.
TEST_F(BridgeWithModeller, theNextSessionLinksAfterAModellerEndedWithTheLastOne)
{
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    // Used just to ask whether the name exists. It is never attached, so it does not keep the map
    // alive itself.
    const OxSharedMemory map(OxTessaroChannel::defaultKey);
    for (int session = 1; session <= 2; ++session) {
        oxScene->selectNode(lamp);
        // Lives for one pass of the loop: it is destroyed with its modeller still running, and the
        // second pass has to link in spite of what that leaves behind.
        OxTessaroBridge bridge;
        QMetaObject::invokeMethod(&bridge, "executeAction");
        ASSERT_TRUE(bridge.isLinked()) << "session " << session;
        // Both sessions record into the same install folder, so the blocks add up: one after the
        // first, two after the second.
        ASSERT_TRUE(oxtest::waitUntil([&] { return blocks().size() == session && !bridge.isBlockOutstanding(); }))
            << "session " << session << ": " << blocks().size() << " blocks";
        EXPECT_EQ(blocks().last().value("label").toString(), QStringLiteral("Lamp"));
    }
    EXPECT_TRUE(oxtest::waitUntil([&] { return !map.exists(); })) << "the map went with its last holder";
}

// The modeller sends each block back, changed as the test says, to a bridge
// with a main window that asks what to do with it.
class ModellerSendsBack : public BridgeWithModeller {
protected:
    void SetUp() override
    {
        // The base comes first, as it installs the modeller. The process starts only with the
        // first send(), so variables a test sets before that still reach it.
        BridgeWithModeller::SetUp();
        qputenv("FAKEMODELLER_RETURN", "1");
        OxQuestions::setUnattended(true);
        oxApp->setRunning(true);
        ASSERT_TRUE(oxApp->createInterface());
        bridge.setDataLockWait(1000);
    }
    void TearDown() override
    {
        // Unsets all four, whichever the test used, so that the next modeller starts without them.
        for (const char* name : {"FAKEMODELLER_RETURN", "FAKEMODELLER_MOVE", "FAKEMODELLER_RENAME", "FAKEMODELLER_DAMAGE"})
            qunsetenv(name);
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        // The bridge is a fixture member and outlives this function, so its modeller is ended by
        // hand before the interface and the scene go.
        bridge.modellerProcess()->kill();
        bridge.modellerProcess()->waitForFinished(5000);
        oxApp->destroyInterface();
        oxApp->setRunning(false);
        BridgeWithModeller::TearDown();
    }
    void send(OxNode* node)
    {
        // Clears the selection first, so that a node selected by an earlier send does not go
        // along.
        oxScene->selectAllNodes(false);
        oxScene->selectNode(node);
        QMetaObject::invokeMethod(&bridge, "executeAction");
    }
    // Until the modeller has been told that the bridge read what it sent back, `count` times.
    bool readBack(int count = 1)
    {
        // Counts over the whole record, so a test that sends twice asks for 2 the second time. The
        // acknowledgement says only that the block was read; tests wait separately for the morph
        // or prop to appear.
        return oxtest::waitUntil([&] {
            int done = 0;
            for (const QJsonObject& line : oxtest::FakeModeller::received(install))
                done += line.value("code").toInt(-1) == OxTessaroBridge::eDataReadDone;
            return done >= count;
        });
    }
    // Null when the node has no object, when no modifier has this name, or when the one found is
    // not a morph, so it can be polled until the morph appears.
    static OxMorph* morphOf(OxNode* node, const QString& name)
    {
        return node->getObject() ? qobject_cast<OxMorph*>(node->getObject()->findModifier(name)) : nullptr;
    }

    ReturnedShapeBridge bridge;
};

TEST_F(ModellerSendsBack, aPropMovedInTheModellerGainsTheMorphOfTheMovesUnderTheChosenNameAndGroup)
{
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    // Each entry is a vertex index, a colon and the offset: vertex 0 moves by 1 along x and vertex
    // 3 by 0.5 along y. The deltas checked below have these same numbers, despite the tenth scale
    // that blocks travel in.
    qputenv("FAKEMODELLER_MOVE", "0:1,0,0;3:0,0.5,0");
    // The default engine does not give the node a morph, so a test that looks for one has to ask
    // for the real loader.
    bridge.engine = ReturnedShapeBridge::Real;
    bridge.fill = [](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("TsBridgeMorphName"))->setText(QStringLiteral("My Morph"));
    };
    // Queued before sending, since the dialog opens from the event loop while the test waits.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    send(lamp);
    ASSERT_TRUE(readBack());
    ASSERT_TRUE(oxtest::waitUntil([&] { return morphOf(lamp, QStringLiteral("My Morph")) != nullptr; }));

    EXPECT_EQ(bridge.dialogs, QStringList{QStringLiteral("OxBridgeMorphDlg")});
    EXPECT_EQ(oxScene->getNumNodes(), 1) << "the shape became a morph, not a prop";
    OxMorph* morph = morphOf(lamp, QStringLiteral("My Morph"));
    EXPECT_EQ(morph->getValueChannel()->getPath(), QStringLiteral("Morphs/TessaroBridge"));
    EXPECT_EQ(morph->getValueChannel()->getLabel(), QStringLiteral("My Morph")) << "the pane shows the morph's name";
    const OxMorphDeltas* deltas = morph->getDeltas();
    ASSERT_TRUE(deltas);
    // Only the moved vertices are stored, two of the prop's eight.
    ASSERT_EQ(deltas->getNumDeltas(), 2);
    // Keyed by vertex index, so the check does not rely on the order of the deltas.
    const QMap<int, OxVec3> moves{{0, OxVec3(1, 0, 0)}, {3, OxVec3(0, 0.5f, 0)}};
    for (int i = 0; i < deltas->getNumDeltas(); ++i) {
        ASSERT_TRUE(moves.contains(deltas->getDeltaIndex(i)));
        oxtest::expectNear(deltas->getDeltaVec(i), moves.value(deltas->getDeltaIndex(i)), 1e-4f);
    }
    // A modal dialog runs its own event loop, in which the poll timer could fire. The poll must
    // stay quiet until the dialog is done and go on afterwards.
    EXPECT_FALSE(bridge.pollRanDuringDialog);
    EXPECT_TRUE(bridge.pollTimer()->isActive());
}

TEST_F(ModellerSendsBack, aShapeNamedAfterNoNodeBecomesAPropAndASecondOneTakesTheNextFreeLabel)
{
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    // No node is called Vase at first, so the returned shape matches nothing and becomes a prop
    // without a dialog.
    qputenv("FAKEMODELLER_RENAME", "Vase");
    send(lamp);
    ASSERT_TRUE(readBack());
    ASSERT_TRUE(oxtest::waitUntil([&] { return oxScene->findNodeByLabel(QStringLiteral("Vase")) != nullptr; }));
    EXPECT_TRUE(bridge.dialogs.isEmpty()) << "no node of its name: nobody is asked";
    OxNode* vase = oxScene->findNodeByLabel(QStringLiteral("Vase"));
    ASSERT_TRUE(vase->getObject() && vase->getObject()->getCurrentShape());
    EXPECT_EQ(vase->getObject()->getCurrentShape()->getGeometry()->getNumVertices(), 8);

    // Now "Vase" names a node: the user is asked, and takes it as a prop.
    bridge.fill = [](QDialog* dialog) {
        auto* action = dialog->findChild<QComboBox*>(QStringLiteral("TsBridgehAction"));
        action->setCurrentText(QStringLiteral("Create Prop"));
        // Setting the text from code does not emit textActivated, which Qt keeps for a choice by
        // the user, so the signal is sent by hand.
        emit action->textActivated(action->currentText());
    };
    OxQuestions::queueDialogResult(QDialog::Accepted);
    send(lamp);
    ASSERT_TRUE(readBack(2));
    // "Vase" is taken by the first prop, so the second gets "Vase (1)". With the lamp that makes
    // the three nodes counted below.
    ASSERT_TRUE(oxtest::waitUntil([&] { return oxScene->findNodeByLabel(QStringLiteral("Vase (1)")) != nullptr; }));
    EXPECT_EQ(oxScene->getNumNodes(), 3);
}

TEST_F(ModellerSendsBack, theFigureSentAndMovedGetsItsControlPropertyAndHiddenMorphsOnItsBones)
{
    OxSkeleton* figure = importFigure(QStringLiteral("Figure"));
    ASSERT_TRUE(figure);
    qputenv("FAKEMODELLER_MOVE", "0:0,0,1;1:0,0,1;2:0,0,1");
    bridge.engine = ReturnedShapeBridge::Real;
    // No `fill` is set here, so the dialog is accepted as it opens and the name "My Morph" is its
    // own default.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    send(figure);
    ASSERT_TRUE(readBack());
    ASSERT_TRUE(oxtest::waitUntil([&] { return figure->findProperty(QStringLiteral("My Morph")) != nullptr; }));

    auto* control = qobject_cast<OxFloatProperty*>(figure->findProperty(QStringLiteral("My Morph")));
    ASSERT_TRUE(control);
    EXPECT_EQ(control->getPath(), QStringLiteral("Morphs/TessaroBridge"));
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    int morphs = 0;
    // A bone whose part of the mesh did not move need not have a morph, so such bones are passed
    // over and one match is enough.
    for (OxBone* bone : bones) {
        OxMorph* morph = morphOf(bone, QStringLiteral("My Morph"));
        if (!morph)
            continue;
        ++morphs;
        // The bones' own channels are hidden and their labels get the prefix "p_", which leaves
        // the figure's property as the visible control.
        EXPECT_TRUE(morph->getValueChannel()->isHidden());
        EXPECT_EQ(morph->getValueChannel()->getLabel(), QStringLiteral("p_My Morph"));
    }
    EXPECT_GE(morphs, 1);
    EXPECT_EQ(oxScene->getNumSkeletons(), 1);
}

// A block the modeller damaged, and whether the reader refuses it.
struct Damage {
    // Serves both as the value given to the modeller and as the suffix of the test's name, so it
    // is limited to characters GoogleTest allows there.
    const char* name;
    bool refused;
};

class ModellerSendsBackDamaged : public ModellerSendsBack, public ::testing::WithParamInterface<Damage> {};

TEST_P(ModellerSendsBackDamaged, aRefusedBlockAddsNothingAndThePollGoesOnWhileAnUnknownFaceTagDropsOneFace)
{
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    qputenv("FAKEMODELLER_RENAME", "Broken");
    qputenv("FAKEMODELLER_DAMAGE", GetParam().name);
    // The log covers the whole process, so the refusal is measured as one entry more than before.
    const int before = oxtest::readLog().count(QStringLiteral("Error reading memory map"));
    send(lamp);
    // Even a refused block is acknowledged, so the modeller is not left waiting. That is why this
    // comes before the two outcomes part.
    ASSERT_TRUE(readBack());
    EXPECT_TRUE(bridge.pollTimer()->isActive()) << "the poll goes on";
    if (GetParam().refused) {
        // Just the lamp: nothing was built from the refused block.
        EXPECT_EQ(oxScene->getNumNodes(), 1);
        EXPECT_EQ(oxtest::readLog().count(QStringLiteral("Error reading memory map")), before + 1);
        return;
    }
    ASSERT_TRUE(oxtest::waitUntil([&] { return oxScene->findNodeByLabel(QStringLiteral("Broken")) != nullptr; }));
    auto* mesh = qobject_cast<OxPolyMesh*>(
        oxScene->findNodeByLabel(QStringLiteral("Broken"))->getObject()->getCurrentShape()->getGeometry());
    ASSERT_TRUE(mesh);
    // The prop sends four faces (its fifth names a material it lacks); the tagless one has no corners to keep.
    EXPECT_EQ(mesh->getNumFacets(), 3);
}

// The generator names each test after its damage, so a failure reads as "count", "vertex" or "tag"
// and not as an index.
INSTANTIATE_TEST_SUITE_P(Blocks, ModellerSendsBackDamaged,
                         ::testing::Values(Damage{"count", true}, Damage{"vertex", true}, Damage{"tag", false}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

} // namespace
