/*
 * Saves a network of four bricks to a scene file, loads it back and compares, then does the same
 * with wrong and damaged files. The setup builds the network in the global scene and keeps a text
 * dump and the compiled shader as the reference for a correct load. For the failing loads another
 * small scene is opened first, and a summary of it taken before and after shows whether the load
 * left it alone. Flags and lists that control the test bricks are static, so they carry over from
 * one load to the next.
 */
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oxpropertyparam.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"
#include "testbricks.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <random>

namespace {

// Every stored fact of a network: bricks, parameters with their values, and
// links as (brick, parameter) positions.
QString dumpNetwork(const OxTestBrickNode& node)
{
    QString text;
    QTextStream out(&text);
    const QList<OxShaderBrick*>& bricks = node.bricks();
    // Positions in the brick list stand in for pointers, which differ after a load. A root that is
    // not in the list shows as -1.
    out << "root " << bricks.indexOf(node.root()) << "\n";
    for (const OxShaderBrick* brick : bricks) {
        out << brick->metaObject()->className() << " " << brick->getName() << " id " << brick->getBrickID() << " settings "
            << brick->getBrickSettings().value(QStringLiteral("AutoArrange")).toBool() << "\n";
        for (int i = 0; i < brick->getNumParameters(); ++i) {
            const OxBrickParam* p = brick->getParameter(i);
            out << "  " << p->metaObject()->className() << " " << p->getArgName() << " " << p->getType() << " " << p->getLabel()
                << " scope " << p->getScope() << " varying " << p->isVarying() << " value " << p->valueExpression() << " links";
            // Links are written from both ends. The surface's colour shows 1:0, output 0 of the
            // scoped brick at position 1, and that output shows 0:0 in return, so a link restored
            // on one side alone changes the dump.
            for (int c = 0; c < p->getNumConnections(); ++c) {
                const OxBrickParam* far = p->getConnectedParam(c);
                out << " " << bricks.indexOf(far->getOwnerBrick()) << ":" << far->getOwnerBrick()->findParameterIndex(far);
            }
            out << "\n";
        }
    }
    return text;
}

class BrickSceneFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::registerTestBricks();
        oxScene->clear();
        auto* node = new OxTestBrickNode(QStringLiteral("bricks"));
        auto* surface = new OxTestSurfaceBrick;
        auto* scoped = new OxTestScopedBrick;
        auto* feeder = new OxTestMultiplyBrick;
        auto* light = new OxTestMultiplyBrick;
        for (OxShaderBrick* brick : std::initializer_list<OxShaderBrick*>{surface, scoped, feeder, light})
            node->addBrick(brick);
        surface->setObjectName(QStringLiteral("surface"));
        surface->setBrickID(7);
        surface->getBrickSettings().insert(QStringLiteral("AutoArrange"), true);
        // The quote and the backslash in the path test that the file and the shader text both keep
        // such characters.
        qobject_cast<OxColorProperty*>(surface->colorParam()->getParamProperty())
            ->setMap(new OxTexture(QStringLiteral("maps/a \"b\\c.tdl")));
        // Set to something other than the initial 0.5, so that a value lost on the way makes the
        // dumps differ.
        qobject_cast<OxFloatProperty*>(feeder->findProperty(QStringLiteral("factor")))->setValue(0.25f);
        feeder->getParameter(2)->setDefaultExpression(QStringLiteral("t * 2"));
        EXPECT_TRUE(scoped->addConnection(1, feeder, 0));
        EXPECT_TRUE(scoped->addConnection(3, light, 0));
        EXPECT_TRUE(surface->addConnection(0, scoped, 0));
        node->setRoot(surface);
        oxScene->addNode(node);
        m_path = m_folder.filePath(QStringLiteral("bricks.kys"));
        // Both references are taken before anything is saved, from the network as it was built.
        m_dump = dumpNetwork(*node);
        m_source = compile(*node);
        ASSERT_FALSE(m_source.isEmpty());
    }
    void TearDown() override
    {
        // The flag is static and would spoil the files of later tests. It is reset here so that
        // this also happens when a test stops early.
        OxTestSurfaceBrick::s_saveWrongMember = false;
        oxScene->clear();
    }

    static QString compile(const OxTestBrickNode& node)
    {
        OxBrickSet set(node.root());
        return set.compile(QStringLiteral("bricks"));
    }
    // Returns the first brick node of the open scene, or null when there is none.
    static OxTestBrickNode* loadedNode()
    {
        for (OxNode* node : oxScene->getNodeList())
            if (auto* bricks = qobject_cast<OxTestBrickNode*>(node))
                return bricks;
        return nullptr;
    }
    // Also leaves the file at m_path, and some tests call it for that alone. It uses EXPECT
    // because gtest's ASSERT macros need a function that returns void.
    QByteArray savedBytes()
    {
        EXPECT_TRUE(oxScene->saveScene(m_path));
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Written under another name, so the intact file at m_path is not overwritten.
    QString write(const QByteArray& bytes) const { return m_folder.write(QStringLiteral("damaged.kys"), bytes); }
    // A scene to be left alone by failed loads.
    static void openOtherScene()
    {
        oxScene->clear();
        auto* keep = new OxNode(QStringLiteral("keep"));
        keep->getXPosControl()->setValue(3.0f);
        oxScene->addNode(keep);
    }
    // For the scene made by openOtherScene the text is "keep 3" and a line break.
    static QString sceneSummary()
    {
        QString text;
        for (OxNode* node : oxScene->getNodeList())
            text += node->getName() + QLatin1Char(' ') + QString::number(node->getXPosControl()->getValue()) + QLatin1Char('\n');
        return text;
    }

    OxTestFolder m_folder;
    QString m_path;
    QString m_dump;
    QString m_source;
};

TEST_F(BrickSceneFile, aNetworkLoadsBackEqual)
{
    savedBytes();
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(m_path), OxScene::Ok) << oxScene->getLastError().toStdString();
    OxTestBrickNode* node = loadedNode();
    ASSERT_TRUE(node);
    EXPECT_EQ(dumpNetwork(*node).toStdString(), m_dump.toStdString());
    EXPECT_EQ(compile(*node).toStdString(), m_source.toStdString());
    auto* surface = qobject_cast<OxTestSurfaceBrick*>(node->root());
    ASSERT_TRUE(surface);
    // The pointers that the surface keeps to its parameters must lead to the loaded objects, not
    // merely to equal ones.
    EXPECT_EQ(surface->colorParam(), surface->getParameter(0)) << "members are bound again";
    EXPECT_EQ(surface->colorParam()->getParamProperty(), surface->findProperty(QStringLiteral("color")));
}

// Bricks must not rebuild what they read, so the open scene says it is
// loading while they are read, and says so no more once the load ends,
// whether it succeeded or failed.
TEST_F(BrickSceneFile, bricksBeingReadSeeTheSceneLoading)
{
    OxTestSurfaceBrick::s_saveWrongMember = true;
    savedBytes();
    OxTestSurfaceBrick::s_loadingSeen.clear();
    EXPECT_EQ(oxScene->loadScene(m_path), OxScene::Failed);
    EXPECT_FALSE(oxScene->isLoading());
    // The file has to be saved again after the flag is cleared, as the one on disk still holds the
    // wrong member.
    OxTestSurfaceBrick::s_saveWrongMember = false;
    savedBytes();
    EXPECT_EQ(oxScene->loadScene(m_path), OxScene::Ok) << oxScene->getLastError().toStdString();
    EXPECT_FALSE(oxScene->isLoading());
    // The list was cleared once, before the first load, so it spans the failed load and the
    // successful one.
    EXPECT_EQ(OxTestSurfaceBrick::s_loadingSeen, QList<bool>({true, true, true, true}));
}

TEST_F(BrickSceneFile, aMemberOfTheWrongClassFailsTheLoadAndKeepsTheScene)
{
    OxTestSurfaceBrick::s_saveWrongMember = true;
    savedBytes();
    // Replaces the saved network with a different scene, so that a load which cleared or partly
    // filled the scene before failing would show.
    openOtherScene();
    const QString before = sceneSummary();
    EXPECT_EQ(oxScene->loadScene(m_path), OxScene::Failed);
    EXPECT_TRUE(oxScene->getLastError().contains(QStringLiteral("Failure to cast OxAssertCast")))
        << oxScene->getLastError().toStdString();
    EXPECT_EQ(sceneSummary(), before);
}

TEST_F(BrickSceneFile, damagedBrickSectionsNeverCrashTheLoader)
{
    const QByteArray bytes = savedBytes();
    openOtherScene();
    const QString before = sceneSummary();
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(26);
    const int body = OxSceneFileFormat::kHeaderSize;
    // Both bounds are included, hence the minus 1. Starting after the header directs the damage at
    // the contents.
    std::uniform_int_distribution<int> position(body, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    int failed = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = bytes;
        // Cycles through 1, 2, 3 and 4 changed bytes: round 0 changes one, round 3 four, round 4
        // one again. Positions may coincide and a new value may equal the old, so a round can
        // change less.
        const int changes = 1 + round % 4;
        for (int i = 0; i < changes; ++i)
            damaged[position(random)] = char(value(random));
        // The seal is renewed after the damage. Otherwise the checksum would reject the file and
        // the code that reads the bricks would not be reached.
        const QString path = write(oxtest::resealedSceneFile(damaged));
        if (oxScene->loadScene(path) == OxScene::Failed) {
            ++failed;
            EXPECT_EQ(sceneSummary(), before);
            EXPECT_FALSE(oxScene->getLastError().contains(QStringLiteral("checksum"))) << "the damage reaches the contents";
        } else if (OxTestBrickNode* node = loadedNode()) {
            // Whatever loaded compiles or says why not.
            OxBrickSet set(node->root());
            if (set.compile(QStringLiteral("damaged")).isEmpty())
                EXPECT_FALSE(set.getError().isEmpty());
        }
        // A load that succeeds replaces the scene, so each round starts from the same one and the
        // summary taken before the loop stays valid.
        openOtherScene();
    }
    // Without at least one failed load the checks in the first branch would not have run.
    EXPECT_GT(failed, 0);
}

} // namespace
