// The bridge against peers in other processes: the fake Veltra application
// launched as "Veltra.exe" from the install folder the registry names, and a
// Python peer that started this program.
#include "oxapp.h"
#include "oxbone.h"
#include "oxfakeveltra.h"
#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxsharedmemory.h"
#include "oxskeleton.h"
#include "oxtestfigure.h"
#include "oxtesthelpers.h"
#include "oxvec3.h"
#include "oxveltrabridge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so the install folder, the registry file and the
// lines the fake application logs start fresh every time. Only the scene, the queued answers and
// the environment variable outlive a test and have to be reset by hand.
class BridgeWithVeltra : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        install = folder.filePath(QStringLiteral("Veltra 7"));
        ASSERT_TRUE(oxtest::FakeVeltra::install(install, folder.filePath(QStringLiteral("registry"))));
        // The bridge member is already constructed when this is set, so the test registry is found
        // only if the lookup happens later, when Veltra is launched.
        qputenv("NUVORA_REGISTRY", folder.filePath(QStringLiteral("registry")).toLocal8Bit());
    }
    void TearDown() override
    {
        // The process belongs to the bridge, so it is ended while the bridge still exists. The
        // wait gives it up to five seconds to go before the folder it runs from is removed.
        if (bridge.veltraProcess()->state() != QProcess::NotRunning) {
            bridge.veltraProcess()->terminate();
            bridge.veltraProcess()->waitForFinished(5000);
        }
        qunsetenv("NUVORA_REGISTRY");
        oxScene->clear();
    }
    // Adds a box one unit wide whose lowest corner is at the given point: at (5, 0, 0) it reaches
    // to (6, 1, 1). The scene holds the node, and clearing the scene drops it.
    OxNode* addProp(const QString& label, const OxVec3& at)
    {
        auto* prop = new OxNode(label);
        prop->setLabel(label);
        prop->setObject(oxtest::makeBoxObject(label, at, at + OxVec3(1, 1, 1)));
        oxScene->addNode(prop);
        return prop;
    }
    // The skeleton itself has no geometry; its one bone carries the box. The bone takes its name
    // from the figure, "Body" giving "Body_hip", so several figures can share a scene without a
    // clash.
    OxSkeleton* addFigure(const QString& label)
    {
        auto* figure = new OxSkeleton(label);
        figure->setLabel(label);
        auto* hip = new OxBone(label + QStringLiteral("_hip"));
        hip->setObject(oxtest::makeBoxObject(hip->getName(), OxVec3(0, 0, 0), OxVec3(2, 2, 2)));
        figure->addNodeChild(hip);
        oxScene->addNode(figure);
        return figure;
    }
    QList<QJsonObject> records() const { return withCode(OxVeltraBridge::eDataSent); }
    // Reads the whole log again on each call, so a wait that polls it sees new lines. A line
    // without a numeric code counts as -1, not 0, and so is not taken for a message whose code is
    // 0.
    QList<QJsonObject> withCode(int code) const
    {
        QList<QJsonObject> lines;
        for (const QJsonObject& line : oxtest::FakeVeltra::received(install))
            if (line.value("code").toInt(-1) == code)
                lines << line;
        return lines;
    }
    // Starts the exchange as the menu action would. With an empty scene the action asks a question
    // first, so such a test must queue an answer before calling this. A failed assertion here
    // returns from this helper only, and the calling test goes on.
    void send()
    {
        oxScene->selectAllNodes(true);
        QMetaObject::invokeMethod(&bridge, "executeAction");
        ASSERT_TRUE(bridge.isConnected()) << "the fake Veltra application was launched";
    }
    // Lets the exchange run until the transfer is over.
    bool transferEnds(int recordCount)
    {
        // The record count covers the whole test, not one transfer, and must match exactly: one
        // record too many makes the wait time out. The other two conditions make sure the bridge
        // has finished its own side as well.
        return oxtest::waitUntil(
            [&] { return records().size() == recordCount && bridge.sendList().isEmpty() && !bridge.isSending(); });
    }

    // Declared before the bridge, so the bridge is destroyed first and the folder is still there
    // while it shuts down.
    QTemporaryDir folder;
    QString install;
    OxVeltraBridge bridge;
};

TEST_F(BridgeWithVeltra, aFigureAndAPropGoFrameByFrameInSendListOrder)
{
    OxSkeleton* figure = addFigure(QStringLiteral("Body"));
    OxNode* lamp = addProp(QStringLiteral("Lamp"), OxVec3(5, 0, 0));
    lamp->getXPosControl()->setValue(0, 0.0f);
    // The key at 320 sets the length of the transfer: with a step of 160 the frames are 0, 160 and
    // 320, which for two nodes makes six records.
    lamp->getXPosControl()->setValue(320, 10.0f);
    send();
    ASSERT_TRUE(transferEnds(6)) << records().size() << " records";
    ASSERT_EQ(withCode(OxVeltraBridge::eReadyToSend).size(), 1);
    EXPECT_EQ(withCode(OxVeltraBridge::eReadyToSend).first().value("argument").toInt(), 6) << "2 nodes over 3 frames";
    const QList<QJsonObject> sent = records();
    const struct {
        const char* label;
        int time;
        int unchanged;
    } expected[] = {{"Body", 0, 0}, {"Lamp", 0, 0}, {"Body", 160, 1}, {"Lamp", 160, 1}, {"Body", 320, 1}, {"Lamp", 320, 1}};
    // All nodes of one frame go out before the next frame starts, so record 3 is the second node
    // (3 % 2 = 1) at time 160.
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        const QJsonObject& record = sent[r];
        EXPECT_FALSE(record.contains("error")) << record.value("error").toString().toStdString();
        EXPECT_EQ(record.value("label").toString(), QLatin1String(expected[r].label));
        EXPECT_EQ(record.value("time").toInt(), expected[r].time);
        EXPECT_EQ(record.value("index").toInt(), r % 2);
        EXPECT_EQ(record.value("unchanged").toInt(), expected[r].unchanged) << "materials with the first frame only";
        EXPECT_TRUE(record.value("infoSized").toBool() && record.value("geometrySized").toBool() &&
                    record.value("materialSized").toBool());
        // A box has 8 corners and 6 faces of two triangles each. The figure gives the same counts
        // because its single bone holds all its geometry.
        EXPECT_EQ(record.value("vertices").toInt(), 8);
        EXPECT_EQ(record.value("triangles").toInt(), 12);
        EXPECT_EQ(record.value("rest").toInt(), 0);
    }
    // The lamp moved: its first vertex at frame 320 is 10 further along x, in the Veltra unit.
    EXPECT_NEAR(sent[5].value("first").toArray().at(0).toDouble() - sent[1].value("first").toArray().at(0).toDouble(),
                10 * 0.048828125, 1e-6);
    (void)figure;
}

TEST_F(BridgeWithVeltra, eLastMessageCancelsTheRest)
{
    // Keys up to 800 would make six frames at a step of 160, so four records are still waiting
    // when the fake application stops the transfer after the second.
    addProp(QStringLiteral("Lamp"), OxVec3(0, 0, 0))->getXPosControl()->setValue(800, 1.0f);
    // Given before the launch, so the order is already waiting when the fake application starts
    // and cannot come too late for the second record.
    ASSERT_TRUE(oxtest::FakeVeltra::command(install, QStringLiteral("last-after 2")));
    send();
    ASSERT_TRUE(transferEnds(2));
    EXPECT_TRUE(bridge.frameTable().isEmpty());
    // This wait keeps the event loop running, so a poll that still had something to send would get
    // its chance to do so.
    QTest::qWait(300);
    EXPECT_EQ(records().size(), 2) << "nothing more was sent";
}

TEST_F(BridgeWithVeltra, aMeshSentBackBecomesANodeAtItsCentre)
{
    // The scene is empty, so the action asks before it opens Veltra, and this answer lets it go
    // on.
    OxQuestions::queueButton(QMessageBox::Yes);
    send();
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1) << "nothing selected: Veltra is opened all the same";
    ASSERT_TRUE(oxtest::FakeVeltra::command(install, QStringLiteral("mesh Returned 5 6 7")));
    ASSERT_TRUE(oxtest::waitUntil([] { return oxScene->findNode(QStringLiteral("Returned")) != nullptr; }));
    OxNode* node = oxScene->findNode(QStringLiteral("Returned"));
    EXPECT_EQ(node->getLabel(), QStringLiteral("Returned"));
    // The expected origin is (5, 5, 0) away from the numbers in the command, which tells the
    // centre of the mesh apart from the position it was given.
    EXPECT_EQ(node->getOrigin(), OxVec3(10, 11, 7)) << "the centre of its bounding box";
    ASSERT_NE(node->getObject(), nullptr);
    EXPECT_EQ(node->getObject()->getCurrentShape()->getNumMaterials(), 1);
    // The release of the map can reach the log after the node has appeared in the scene, so it
    // gets a wait of its own.
    EXPECT_TRUE(oxtest::waitUntil([&] { return !withCode(OxVeltraBridge::eCloseMap).isEmpty(); })) << "the map was released";
}

TEST_F(BridgeWithVeltra, aSceneTheApplicationNamesIsLoadedAndSent)
{
    addProp(QStringLiteral("Saved Lamp"), OxVec3(0, 0, 0));
    addProp(QStringLiteral("Saved Chair"), OxVec3(3, 0, 0));
    const QString scene = folder.filePath(QStringLiteral("asked.kys"));
    ASSERT_TRUE(oxScene->saveScene(scene));
    oxScene->clear();
    // A differently named prop stands in the open scene, so the records and the final lookup can
    // tell a replaced scene from a merged one.
    addProp(QStringLiteral("Present"), OxVec3(0, 0, 0));
    send();
    // The first transfer must be over before the scene is named. Its one record stays in the log,
    // so the next wait expects 1 + 2 = 3.
    ASSERT_TRUE(transferEnds(1));
    ASSERT_TRUE(oxtest::FakeVeltra::command(install, QStringLiteral("scene 160 ") + scene));
    ASSERT_TRUE(transferEnds(3)) << records().size();
    EXPECT_EQ(records().at(1).value("label").toString(), QStringLiteral("Saved Lamp"));
    EXPECT_EQ(records().at(2).value("label").toString(), QStringLiteral("Saved Chair"));
    EXPECT_EQ(oxScene->findNode(QStringLiteral("Present")), nullptr) << "the named scene replaced the open one";
    // Each transfer announces itself once: one for the open scene and one for the loaded scene.
    EXPECT_EQ(withCode(OxVeltraBridge::eReadyToSend).size(), 2);
}

TEST_F(BridgeWithVeltra, eAppClosedStopsPolling)
{
    OxQuestions::queueButton(QMessageBox::Yes);
    send();
    ASSERT_TRUE(bridge.pollTimer()->isActive());
    ASSERT_TRUE(oxtest::FakeVeltra::command(install, QStringLiteral("closed")));
    EXPECT_TRUE(oxtest::waitUntil([&] { return !bridge.isConnected(); }));
    EXPECT_FALSE(bridge.pollTimer()->isActive());
}

TEST(VeltraBridgeInvited, aMapLeftByThePeerConnectsTheBridgeAtOnce)
{
    QProcess peer;
    peer.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(VELTRA_PEER_SCRIPT), QString::fromLatin1(OxSharedMemory(OxVeltraBridge::staticMapKey).name())});
    // Returns the next line from the peer. If nothing comes within ten seconds it returns the
    // peer's error output instead, so the failed comparison shows what went wrong in Python.
    const auto answer = [&peer] {
        while (!peer.canReadLine())
            if (!peer.waitForReadyRead(10000))
                return QString::fromUtf8(peer.readAllStandardError());
        return QString::fromUtf8(peer.readLine()).trimmed();
    };
    ASSERT_EQ(answer(), QStringLiteral("ready"));
    {
        // Constructed only after the peer has said it is ready, because the map must exist by
        // then: no action is run here, so the constructor alone makes the connection.
        const OxVeltraBridge bridge;
        EXPECT_TRUE(bridge.isConnected());
        EXPECT_TRUE(bridge.pollTimer()->isActive());
        // Asked while the bridge is still in scope, so the peer reports the map as the living
        // bridge left it.
        peer.write("read\n");
        EXPECT_EQ(answer(), QStringLiteral("map 1 0 0 1 8 0 ref 2 24")) << "taken, and the bridge attached";
    }
    peer.write("quit\n");
    EXPECT_TRUE(peer.waitForFinished(5000));
}

TEST(VeltraBridgeInvited, theFakeApplicationInvitesToo)
{
    QTemporaryDir folder;
    QProcess fake;
    // The fake application logs into its working directory, which is where the lines are read back
    // from below.
    fake.setWorkingDirectory(folder.path());
    fake.start(oxtest::FakeVeltra::program(), {QStringLiteral("-invite")});
    ASSERT_TRUE(fake.waitForStarted());
    ASSERT_TRUE(oxtest::waitUntil([] { return OxSharedMemory(OxVeltraBridge::staticMapKey).exists(); }, 5000));
    {
        // The inner scope destroys the bridge while the fake application still runs, so the
        // closing message sent on destruction can reach its log.
        const OxVeltraBridge bridge;
        EXPECT_TRUE(bridge.isConnected());
    }
    ASSERT_TRUE(oxtest::waitUntil([&] { return !oxtest::FakeVeltra::received(folder.path()).isEmpty(); }, 5000));
    EXPECT_EQ(oxtest::FakeVeltra::received(folder.path()).last().value("code").toInt(), int(OxVeltraBridge::eAppClosed))
        << "the bridge said goodbye when it went";
    fake.waitForFinished(5000);
}

} // namespace
