// The bridge's side of the exchange against a peer on the maps in this
// process: what a selection sends at which frames, how messages are posted
// and taken, and what happens when a map cannot be had.
#include "veltratestsupport.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsharedmemory.h"
#include "oxskeleton.h"
#include "oxtestfigure.h"
#include "oxtesthelpers.h"
#include "oxvec3.h"
#include "oxveltrabridge.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The Veltra application's view of the message map.
class MessagePeer {
public:
    // The map is six little-endian words, three for each direction. The bridge writes at 0, 4 and
    // 8, the peer at 12, 16 and 20: a flag, a message code and an argument. A flag of 1 means
    // taken, 0 means a message is waiting.
    MessagePeer() : map(OxVeltraBridge::staticMapKey, OxSharedMemoryPolicy::veltraBridge()) {}
    // Makes the map with no message either way, or with `waiting` posted.
    bool create(int waiting = -1)
    {
        if (!map.create(OxVeltraBridge::staticMapSize) || !map.attach(1))
            return false;
        // Both flags have to start at 1, because a map of zeros would read as a waiting message in
        // each direction.
        for (int offset = 0; offset < OxVeltraBridge::staticMapSize; offset += 4)
            set(offset, offset == 0 || offset == 12 ? 1 : 0);
        if (waiting >= 0)
            post(waiting);
        return true;
    }
    qint32 word(int offset) const { return qFromLittleEndian<qint32>(static_cast<const uchar*>(map.data()) + offset); }
    void set(int offset, qint32 value) { qToLittleEndian<qint32>(value, static_cast<uchar*>(map.data()) + offset); }
    // Code and argument are stored before the flag falls to 0, as the flag is what announces them.
    void post(int code, int argument = 0)
    {
        set(16, code);
        set(20, argument);
        set(12, 0);
    }
    // The bridge's waiting message as (code, argument), taken; (-1, 0) when none waits.
    std::pair<int, int> take()
    {
        if (word(0) != 0)
            return {-1, 0};
        set(0, 1);
        return {word(4), word(8)};
    }
    OxSharedMemory map;
};

// The peer lives in the same thread and takes nothing while the bridge is posting, so a wait for
// it runs to its end; 20 ms keeps that short. A lock wait of 0 gives up at once when the peer
// holds the lock.
OxVeltraBridge::Waits shortWaits()
{
    OxVeltraBridge::Waits waits;
    waits.messageTakenMs = 20;
    waits.messageLockSeconds = 0;
    waits.mapLockSeconds = 0;
    return waits;
}

class VeltraBridge : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scene and the question queue are global, so what an earlier test left there would
        // change the send lists and the answers.
        oxScene->clear();
        OxQuestions::reset();
    }
    void TearDown() override
    {
        // The bridge goes first, because its send list points at nodes that clearing the scene
        // removes.
        bridge.reset();
        oxScene->clear();
        OxQuestions::reset();
    }
    // A bridge the Veltra application started: connected through the map it left.
    void makeConnectedBridge()
    {
        // The map with its waiting message has to exist before the bridge is constructed, as the
        // constructor looks for it and connects then.
        ASSERT_TRUE(peer.create(OxVeltraBridge::eVeltraBridge));
        bridge = std::make_unique<OxVeltraBridge>(shortWaits());
        ASSERT_TRUE(bridge->isConnected());
    }
    // Hangs the prop on its parent before adding it to the scene. The scene holds it from then on,
    // and the test keeps a plain pointer.
    OxNode* addProp(const QString& label, OxNode* parent = nullptr)
    {
        auto* prop = new OxNode(label);
        prop->setLabel(label);
        prop->setObject(oxtest::makeBoxObject(label, OxVec3(0, 0, 0), OxVec3(1, 1, 1)));
        if (parent)
            parent->addNodeChild(prop);
        oxScene->addNode(prop);
        return prop;
    }
    // Builds a root with a hip and a chest below it. Bone names begin with the figure's label, so
    // findBone() can tell the bones of two figures apart.
    OxSkeleton* addFigure(const QString& label, OxSkeleton* follows = nullptr)
    {
        auto* figure = new OxSkeleton(label);
        figure->setLabel(label);
        auto* hip = new OxBone(label + QStringLiteral("_hip"));
        hip->setObject(oxtest::makeBoxObject(hip->getName(), OxVec3(0, 0, 0), OxVec3(1, 1, 1)));
        figure->addNodeChild(hip);
        auto* chest = new OxBone(label + QStringLiteral("_chest"));
        chest->setObject(oxtest::makeBoxObject(chest->getName(), OxVec3(0, 1, 0), OxVec3(1, 2, 1)));
        hip->addNodeChild(chest);
        oxScene->addNode(figure);
        if (follows)
            figure->setFollowTarget(follows);
        return figure;
    }
    QStringList sendLabels() const
    {
        QStringList labels;
        for (int i = 0; i < bridge->sendList().getNum(); ++i)
            labels << bridge->sendList()[i]->getLabel();
        return labels;
    }
    // Calls the slot by name through the meta object. Caller and bridge share a thread, so it runs
    // directly and its effects can be checked as soon as this returns.
    void execute() { QMetaObject::invokeMethod(bridge.get(), "executeAction"); }

    MessagePeer peer;
    std::unique_ptr<OxVeltraBridge> bridge;
};

TEST_F(VeltraBridge, theSendListFollowsFiguresTheirClothingAndChildren)
{
    OxSkeleton* body = addFigure(QStringLiteral("Body"));
    addFigure(QStringLiteral("Shirt"), body);
    OxNode* bracelet = addProp(QStringLiteral("Bracelet"), body->findBone(QStringLiteral("Body_chest")));
    auto* group = new OxNode(QStringLiteral("Group"));
    group->setLabel(QStringLiteral("Group"));
    oxScene->addNode(group);
    addProp(QStringLiteral("In Group"), group);
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    makeConnectedBridge();
    const struct {
        const char* name;
        QList<OxNode*> selection;
        QStringList sent;
    } cases[] = {
        {"a figure sends its clothing, then its children", {body}, {"Body", "Shirt", "Bracelet"}},
        {"a bone alone sends its figure", {body->findBone(QStringLiteral("Body_hip"))}, {"Body", "Shirt", "Bracelet"}},
        {"a body part without its root still sends",
         {body->findBone(QStringLiteral("Body_chest"))},
         {"Body", "Shirt", "Bracelet"}},
        {"a group is not sent, nor what it holds", {group}, {}},
        {"a prop and a figure, each once",
         {lamp, body, body->findBone(QStringLiteral("Body_hip"))},
         {"Lamp", "Body", "Shirt", "Bracelet"}},
    };
    for (const auto& selection : cases) {
        SCOPED_TRACE(selection.name);
        oxScene->selectAllNodes(false);
        // The order of these calls matters: the last case selects the lamp first and expects it
        // first in the list.
        for (OxNode* node : selection.selection)
            oxScene->selectNode(node, true);
        // An answer is queued in every case but used just when the bridge asks something. One left
        // over therefore means no question; the group, with nothing to send, uses it up.
        OxQuestions::queueButton(QMessageBox::No);
        execute();
        EXPECT_EQ(sendLabels(), selection.sent);
        EXPECT_EQ(OxQuestions::pendingAnswers(), selection.sent.isEmpty() ? 0 : 1) << "only nothing to send asks";
        OxQuestions::reset();
        // Ends the exchange, which empties the send list so that the next case starts from
        // nothing.
        peer.post(OxVeltraBridge::eLastMessage);
        bridge->checkSharedMap();
        EXPECT_TRUE(bridge->sendList().isEmpty());
    }
    // Sending lists the bracelet as an entry of its own but must leave it attached to the chest.
    EXPECT_EQ(bracelet->getNodeParent(), body->findBone(QStringLiteral("Body_chest")));
}

TEST_F(VeltraBridge, keysMakeTheFramesAndTheFirstCarriesTheMaterials)
{
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    addProp(QStringLiteral("Chair"));
    addProp(QStringLiteral("Table"));
    lamp->getXPosControl()->setValue(0, 1.0f);
    lamp->getXPosControl()->setValue(4800, 2.0f);
    makeConnectedBridge();
    oxScene->selectAllNodes(true);
    execute();
    // The keys at 0 and 4800 span 30 steps of 160, and counting both ends makes 31 frames.
    ASSERT_EQ(bridge->frameTable().size(), 31) << "0, 160, ... 4640 and 4800";
    EXPECT_EQ(bridge->frameTable().firstKey(), 0);
    EXPECT_EQ(bridge->frameTable().lastKey(), 4800);
    EXPECT_TRUE(bridge->frameTable().contains(4640));
    // The value in the table says whether materials go with that frame; without Ctrl, just the
    // first has it set.
    EXPECT_EQ(bridge->frameTable().values().count(true), 1);
    EXPECT_TRUE(bridge->frameTable().first());
    // The argument is the number of records to expect, nodes times frames: 3 * 31 = 93.
    EXPECT_EQ(peer.take(), std::make_pair(int(OxVeltraBridge::eReadyToSend), 93)) << "3 nodes over 31 frames";
    EXPECT_TRUE(bridge->pollTimer()->isActive());

    // The first transfer has to be ended before the action can be run again with other settings.
    peer.post(OxVeltraBridge::eLastMessage);
    bridge->checkSharedMap();
    // Stands in for the keyboard, so the test can hold Ctrl without real input.
    bridge->setModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    OxQuestions::queueButton(QMessageBox::Yes);
    execute();
    EXPECT_EQ(bridge->frameTable().values().count(true), 31) << "Ctrl and Yes: materials with every frame";
    EXPECT_TRUE(OxQuestions::askedQuestions().contains(
        QStringLiteral("Sending Material: Do you want to send material for every frame?")));
}

TEST_F(VeltraBridge, withoutKeysTheCurrentTimeIsTheOneFrame)
{
    addProp(QStringLiteral("Lamp"));
    oxScene->setTime(640);
    makeConnectedBridge();
    oxScene->selectAllNodes(true);
    execute();
    // With no key on any node the table has one entry, at the scene's current time of 640 and not
    // at 0.
    ASSERT_EQ(bridge->frameTable().keys(), QList<int>({640}));
    EXPECT_TRUE(bridge->frameTable().first());
}

TEST_F(VeltraBridge, aFrameTableIsCappedAndSaysSo)
{
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    // At a step of 160 this key would need more than six million frames, far over the limit.
    lamp->getXPosControl()->setValue(1000000000, 2.0f);
    makeConnectedBridge();
    bridge->collectNodes(lamp, {}, 160);
    EXPECT_EQ(bridge->frameTable().size(), OxVeltraBridge::frameTableLimit);
    EXPECT_EQ(bridge->frameTable().firstKey(), 0) << "the earliest frames are kept";
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("The Veltra Bridge sends at most 100000 frames")));
}

TEST_F(VeltraBridge, aSceneRequestLoadsTheSceneAndSendsAllOfIt)
{
    QTemporaryDir folder;
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    addProp(QStringLiteral("Chair"));
    lamp->getXPosControl()->setValue(0, 1.0f);
    lamp->getXPosControl()->setValue(4800, 2.0f);
    const QString scene = folder.filePath(QStringLiteral("request.kys"));
    ASSERT_TRUE(oxScene->saveScene(scene));
    // The scene is emptied after saving, so the two nodes counted later can have come from the
    // file alone.
    oxScene->clear();
    makeConnectedBridge();
    // With keys at 0 and 4800, a step of 160 gives 31 frames, while 0 and -160 fall back to a step
    // of 4800 and give two, 0 and 4800.
    const struct {
        qint32 step;
        int frames;
    } cases[] = {{160, 31}, {0, 2}, {-160, 2}};
    for (const auto& request : cases) {
        SCOPED_TRACE(request.step);
        OxSharedMemory data(OxVeltraBridge::dynamicMapKey, OxSharedMemoryPolicy::veltraBridge());
        const QByteArray path = scene.toLatin1();
        // Holds the step, the length and the path without a terminator, since the length says
        // where the path ends.
        ASSERT_TRUE(data.create(8 + path.size()));
        ASSERT_TRUE(data.attach(1));
        auto* bytes = static_cast<uchar*>(data.data());
        qToLittleEndian<qint32>(request.step, bytes);
        qToLittleEndian<qint32>(path.size(), bytes + 4);
        memcpy(bytes + 8, path.constData(), size_t(path.size()));
        // Detached but not closed: the map has to exist while checkSharedMap() reads the request,
        // so close() comes after that call.
        data.detach();
        peer.post(OxVeltraBridge::eLoadScene);
        bridge->checkSharedMap();
        data.close();
        // The count stays at 2 in the later rounds too, so a request replaces the scene and does
        // not add to it.
        EXPECT_EQ(oxScene->getNumNodes(), 2);
        EXPECT_EQ(sendLabels().size(), 2);
        EXPECT_EQ(bridge->frameTable().size(), request.frames) << "a step of 0 or below steps by 4800 scene steps";
        EXPECT_TRUE(bridge->isStartPending());
        // After a request the bridge first asks the peer to close the data map it left; the start
        // of sending stays pending until then.
        EXPECT_EQ(peer.take().first, int(OxVeltraBridge::eCloseMap));
        peer.post(OxVeltraBridge::eLastMessage);
        bridge->checkSharedMap();
    }
}

TEST_F(VeltraBridge, anIncomingMessageIsTakenOnce)
{
    makeConnectedBridge();
    peer.post(OxVeltraBridge::eReadyToSend, 12);
    int argument = 0;
    EXPECT_EQ(bridge->readMessage(argument), int(OxVeltraBridge::eReadyToSend));
    EXPECT_EQ(argument, 12);
    // Reading sets the peer's flag back to 1, which both tells the peer its message was taken and
    // makes the second read find none.
    EXPECT_EQ(peer.word(12), 1);
    EXPECT_EQ(bridge->readMessage(argument), int(OxVeltraBridge::eNoMessage));
    EXPECT_EQ(argument, 0);
}

TEST_F(VeltraBridge, aPeerHoldingTheLockMakesAMessageDrop)
{
    makeConnectedBridge();
    // With a lock wait of 0 the post fails at once, and the check after unlocking shows that
    // nothing was written to the map.
    ASSERT_TRUE(peer.map.lock());
    EXPECT_FALSE(bridge->postMessage(OxVeltraBridge::eAppReady, 5, true));
    peer.map.unlock();
    EXPECT_EQ(peer.take().first, -1) << "nothing was posted";
    // False here does not mean that nothing was posted: the peer did not take the message within
    // 20 ms. It is still in the map, as the next line shows.
    EXPECT_TRUE(bridge->postMessage(OxVeltraBridge::eAppReady, 5, false) == false);
    EXPECT_EQ(peer.take(), std::make_pair(int(OxVeltraBridge::eAppReady), 5));
}

TEST_F(VeltraBridge, aDataMapThatCannotBeLockedIsReportedToTheLogWhenHeadless)
{
    makeConnectedBridge();
    OxSharedMemory data(OxVeltraBridge::dynamicMapKey, OxSharedMemoryPolicy::veltraBridge());
    ASSERT_TRUE(data.create(64));
    // Holding the data map's lock makes the bridge fail when eDataSent tells it to read that map.
    ASSERT_TRUE(data.lock());
    const int nodes = oxScene->getNumNodes();
    peer.post(OxVeltraBridge::eDataSent);
    bridge->checkSharedMap();
    // Unlocked and closed before the checks, so the map is gone whatever they find.
    data.unlock();
    data.close();
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("The Veltra Bridge has encountered a shared memory error.")));
    EXPECT_EQ(oxScene->getNumNodes(), nodes);
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
}

TEST_F(VeltraBridge, aRecordThatFailsToWriteIsPassedOverUnannounced)
{
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    addProp(QStringLiteral("Chair"));
    makeConnectedBridge();
    oxScene->selectAllNodes(true);
    execute();
    // Takes the eReadyToSend from the action, so that the next take() sees the answer to eAppReady
    // and not an old message.
    peer.take();
    bridge->setFailingWrite(lamp);
    peer.post(OxVeltraBridge::eAppReady);
    bridge->checkSharedMap();
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Error writing node to shared memory map.")));
    EXPECT_EQ(peer.take().first, int(OxVeltraBridge::eCloseMap)) << "no eDataSent for a record of no bytes";
    // The index has moved on although nothing was sent, so the failed record is not tried again
    // and the next eAppReady gets the chair.
    EXPECT_EQ(bridge->currentIndex(), 1);
    EXPECT_FALSE(bridge->isSending());
    peer.post(OxVeltraBridge::eAppReady);
    bridge->checkSharedMap();
    EXPECT_EQ(peer.take().first, int(OxVeltraBridge::eDataSent)) << "the next record follows";
}

TEST_F(VeltraBridge, theApplicationsSignalsReachTheConnectedBridge)
{
    makeConnectedBridge();
    // Closing and starting pause and resume the polling while the bridge stays connected; an
    // eAppClosed from the peer, further down, ends the connection itself.
    emit oxApp->closing();
    EXPECT_FALSE(bridge->pollTimer()->isActive());
    EXPECT_EQ(peer.take().first, int(OxVeltraBridge::eAppClosed));
    emit oxApp->starting();
    EXPECT_TRUE(bridge->pollTimer()->isActive());
    EXPECT_EQ(peer.take().first, int(OxVeltraBridge::eAppReady));
    peer.post(OxVeltraBridge::eAppClosed);
    bridge->checkSharedMap();
    EXPECT_FALSE(bridge->isConnected());
    EXPECT_FALSE(bridge->pollTimer()->isActive());
}

TEST(VeltraBridgeMap, aMapThatCannotBeAttachedAtConstructionIsShown)
{
    // This test has no fixture, so it clears the questions itself at both ends.
    OxQuestions::reset();
    MessagePeer peer;
    ASSERT_TRUE(peer.create(OxVeltraBridge::eVeltraBridge));
    // The lock has to be taken before the bridge is constructed, since attaching is tried in the
    // constructor and gives up at once.
    ASSERT_TRUE(peer.map.lock());
    const OxVeltraBridge bridge(shortWaits());
    peer.map.unlock();
    EXPECT_FALSE(bridge.isConnected());
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Error: Cannot attach to shared memory: \n Unable to lock shared memory segment.")));
    OxQuestions::reset();
}

} // namespace
