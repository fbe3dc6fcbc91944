// The bridge's side of the exchange, against a peer on the message map in
// this process: what a selection sends, the poll, and transfers that fail.
#include "bridgetestsupport.h"
#include "oxbridgetestprop.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxnamedmapping.h"
#include "oxnamedsemaphore.h"
#include "oxquestions.h"
#include "oxregistrykey.h"
#include "oxscene.h"
#include "oxsharedmemory.h"
#include "oxskeleton.h"
#include "oxtessarobridge.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Returns the whole log of this process. Tests note its length before an action and look at mid()
// from there, so entries of earlier tests cannot satisfy them.
QString logText()
{
    QFile file(oxApp->getLogFilePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Keeps the order of the array, so comparing labels also checks the order of sending.
QStringList labelsOf(const OxTArray<OxNode*>& nodes)
{
    QStringList labels;
    for (int i = 0; i < nodes.getNum(); ++i)
        labels << nodes[i]->getLabel();
    return labels;
}

// The modeller's view of the message map: it posts into the incoming slot
// and takes from the outgoing one, under the map's lock.
class MessagePeer {
public:
    MessagePeer() : map(OxTessaroChannel::defaultKey) {}
    // Joins an existing map and does not create one, so the bridge must have made its map first.
    bool open() { return map.attach(1); }
    // The map has two slots of eight bytes, the bridge's outgoing one at 0 and the incoming one at
    // 8. Each holds a flag byte, a code byte, two unused bytes and a 32-bit argument. Flag 1 means
    // the slot is free, 0 that a message waits.
    uchar* bytes() const { return static_cast<uchar*>(map.data()); }
    // False means either that the lock was not obtained within the wait or that the last message
    // is still unread. A waiting message is not overwritten.
    bool post(int code, quint32 parameter = 0)
    {
        if (!map.tryLock(1000))
            return false;
        const bool empty = bytes()[8] == 1;
        if (empty) {
            bytes()[9] = uchar(code);
            // The argument has a fixed byte order in the map, so it is converted and not copied
            // from a native integer.
            qToLittleEndian<quint32>(parameter, bytes() + 12);
            bytes()[8] = 0;
        }
        map.unlock();
        return empty;
    }
    // The bridge's waiting message, or -1.
    int take()
    {
        // A failed lock gives -2, so a test that expects "no message" (-1) does not pass merely
        // because the map was locked.
        if (!map.tryLock(1000))
            return -2;
        int code = -1;
        if (bytes()[0] == 0) {
            // The code is read before the flag frees the slot for the bridge's next message. The
            // argument is not looked at.
            code = bytes()[1];
            bytes()[0] = 1;
        }
        map.unlock();
        return code;
    }
    OxSharedMemory map;
};

class BridgeExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        bridge = std::make_unique<OxTessaroBridge>();
        // Limits how long a transfer waits for the data block's lock; the test that holds this
        // lock sits through the whole wait.
        bridge->setDataLockWait(200);
        // True lays the map out with free slots. This has to precede peer.open(), which can only
        // join it.
        bridge->attachMessageMap(true);
        bridge->pollTimer()->stop(); // the test polls by hand
        ASSERT_TRUE(peer.open());
    }
    void TearDown() override
    {
        // The bridge goes before the scene, so it no longer exists when the nodes it may still
        // list are destroyed.
        bridge.reset();
        oxScene->clear();
    }
    // With a parent, the prop reaches the scene only through that parent; without one it is added
    // to the scene itself.
    OxNode* addProp(const QString& label, OxNode* parent = nullptr)
    {
        OxNode* prop =
            oxtest::makeBridgeTestProp(new OxDefaultMaterial(QStringLiteral("a")), new OxDefaultMaterial(QStringLiteral("b")));
        prop->setName(label);
        prop->setLabel(label);
        if (parent)
            parent->addNodeChild(prop);
        else
            oxScene->addNode(prop);
        return prop;
    }
    QStringList sendListLabels() const { return labelsOf(bridge->sendList()); }

    std::unique_ptr<OxTessaroBridge> bridge;
    MessagePeer peer;
};

// A bone stands for its figure, which brings the clothing that follows it and then the props held
// by its bones. Clothing does not bring the figure it follows. A node without geometry is left out
// and its children are not searched.
TEST_F(BridgeExchange, theSendListTakesFiguresTheirFittedClothingAndDescendantsOnce)
{
    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    figure->setLabel(QStringLiteral("Figure"));
    auto* hip = new OxBone(QStringLiteral("hip"));
    auto* chest = new OxBone(QStringLiteral("chest"));
    figure->addNodeChild(hip);
    hip->addNodeChild(chest);
    auto* clothing = new OxSkeleton(QStringLiteral("Shirt"));
    clothing->setLabel(QStringLiteral("Shirt"));
    auto* sleeve = new OxBone(QStringLiteral("sleeve"));
    clothing->addNodeChild(sleeve);
    clothing->setFollowTarget(figure);
    auto* group = new OxNode(QStringLiteral("Group"));
    group->setLabel(QStringLiteral("Group"));
    oxScene->addNode(figure);
    oxScene->addNode(clothing);
    oxScene->addNode(group);
    OxNode* held = addProp(QStringLiteral("Held"), chest);
    OxNode* inGroup = addProp(QStringLiteral("InGroup"), group);
    OxNode* onProp = addProp(QStringLiteral("OnProp"), inGroup);
    auto* looseBone = new OxBone(QStringLiteral("loose"));
    oxScene->addNode(looseBone);
    Q_UNUSED(onProp);

    // In the first case hip already yields Figure, Shirt and Held, and chest adds nothing new. In
    // the case reached twice, Held keeps its first place when the figure leads to it again.
    const struct {
        const char* what;
        QList<OxNode*> selected;
        QStringList expected;
    } cases[] = {
        {"two bones of one figure", {hip, chest}, {"Figure", "Shirt", "Held"}},
        {"the clothing alone", {sleeve}, {"Shirt"}},
        {"a group without geometry", {group}, {}},
        {"a child of that group", {inGroup}, {"InGroup", "OnProp"}},
        {"a node reached twice", {held, figure}, {"Held", "Figure", "Shirt"}},
        {"a bone without figure", {looseBone}, {}},
        {"nothing", {nullptr}, {}},
    };
    for (const auto& c : cases) {
        // A new bridge per case starts with an empty list. Filling the list needs no message map.
        OxTessaroBridge fresh;
        for (OxNode* node : c.selected)
            fresh.addToSendList(node);
        EXPECT_EQ(labelsOf(fresh.sendList()), c.expected) << c.what;
    }
}

// The first ten idle polls stay silent and the eleventh sends. From then on the count needs ten
// polls more, so 31 polls show three messages.
TEST_F(BridgeExchange, theKeepAliveGoesOnTheEleventhIdlePollAndEveryTenthAfter)
{
    QList<int> keepAlives;
    for (int poll = 1; poll <= 31; ++poll) {
        bridge->checkSharedMap();
        // Taking the message after every poll keeps the outgoing slot free; left there, it would
        // hold up the next one.
        if (peer.take() == OxTessaroBridge::eAppReady)
            keepAlives << poll;
    }
    EXPECT_EQ(keepAlives, QList<int>({11, 21, 31}));
}

TEST_F(BridgeExchange, aMessageIsReadAndDispatchedWhileAnotherWaitsInTheQueue)
{
    bridge->addToSendList(addProp(QStringLiteral("First")));
    bridge->addToSendList(addProp(QStringLiteral("Second")));
    ASSERT_EQ(sendListLabels(), QStringList({"First", "Second"}));
    // Flag 0 marks the outgoing slot as full, so whatever the bridge wants to say next has to
    // queue.
    peer.bytes()[0] = 0; // the modeller has not taken our last message yet

    ASSERT_TRUE(peer.post(OxTessaroBridge::eAppReady));
    // The full outgoing slot does not stop the reading: the bridge takes eAppReady, writes First
    // into the data block and drops it from the list. Only the announcement has to wait.
    bridge->checkSharedMap();
    EXPECT_TRUE(bridge->isBlockOutstanding());
    EXPECT_EQ(sendListLabels(), QStringList({"Second"}));
    EXPECT_EQ(bridge->queuedMessages(), 1) << "eDataSent waits for the busy slot";

    // eAppReady while the block is outstanding counts as idle and sends nothing.
    ASSERT_TRUE(peer.post(OxTessaroBridge::eAppReady));
    const int idleBefore = bridge->idleCount();
    bridge->checkSharedMap();
    EXPECT_EQ(peer.bytes()[8], 1) << "the message was taken while one is queued";
    EXPECT_EQ(bridge->idleCount(), idleBefore) << "a poll with a queue leaves the idle count";
    EXPECT_EQ(sendListLabels(), QStringList({"Second"}));

    // Frees the slot as the modeller would by reading it. The next poll then posts the queued
    // eDataSent.
    peer.bytes()[0] = 1;
    bridge->checkSharedMap();
    EXPECT_EQ(peer.take(), OxTessaroBridge::eDataSent);
    EXPECT_EQ(bridge->queuedMessages(), 0);

    // The acknowledgement ends the outstanding block, which lets the same poll write Second and
    // announce it. The list is empty once the last node is written, before the modeller confirms
    // it.
    ASSERT_TRUE(peer.post(OxTessaroBridge::eDataReadDone));
    bridge->checkSharedMap();
    EXPECT_EQ(peer.take(), OxTessaroBridge::eDataSent) << "the next node follows eDataReadDone";
    EXPECT_TRUE(bridge->sendList().isEmpty());
}

TEST_F(BridgeExchange, closingGivesUpAfterItsAttemptsAgainstAFullSlotAndPostsWhenFree)
{
    peer.bytes()[0] = 0;
    peer.bytes()[1] = OxTessaroBridge::eDataSent;
    // Called by name, so a renamed slot would still compile and show up only in the expectations
    // below.
    QMetaObject::invokeMethod(bridge.get(), "closing");
    EXPECT_EQ(peer.take(), OxTessaroBridge::eDataSent) << "the waiting message is not overwritten";
    EXPECT_EQ(bridge->queuedMessages(), 0) << "eAppClosed is never queued";
    // The take() above freed the slot, so this second attempt can post.
    QMetaObject::invokeMethod(bridge.get(), "closing");
    EXPECT_EQ(peer.take(), OxTessaroBridge::eAppClosed);

    // In the other direction, the modeller's own eAppClosed makes the bridge drop the link and
    // detach from the map.
    ASSERT_TRUE(peer.post(OxTessaroBridge::eAppClosed));
    bridge->checkSharedMap();
    EXPECT_FALSE(bridge->isLinked());
    EXPECT_FALSE(bridge->channel().messageMap().isAttached());
}

TEST_F(BridgeExchange, aTransferWhoseBlockCannotBeLockedPostsNothingAndKeepsTheNode)
{
    bridge->addToSendList(addProp(QStringLiteral("Prop")));
    // Another holder keeps the data block's lock.
    OxSharedMemory data(QByteArray("TESSARO_BRIDGE_DYNAMIC_MAP"));
    // Uses the name the bridge's own block will use for its lock. With a count of one, the wait(0)
    // below takes it without blocking and leaves nothing for the bridge.
    auto lock = OxNamedSemaphore::create(data.lockName().toStdString(), 1, 1);
    ASSERT_TRUE(lock);
    ASSERT_EQ(lock->wait(0), OxNamedSemaphore::Signalled);
    const int logged = logText().size();

    ASSERT_TRUE(peer.post(OxTessaroBridge::eAppReady));
    // Returns after the wait set in SetUp has run out, with the block given up.
    bridge->checkSharedMap();
    lock->release();
    EXPECT_EQ(peer.take(), -1) << "no eDataSent for a block that is not there";
    EXPECT_EQ(bridge->queuedMessages(), 0);
    // The node stays listed and no block counts as outstanding, so a later transfer can try it
    // again.
    EXPECT_EQ(sendListLabels(), QStringList({"Prop"}));
    EXPECT_FALSE(bridge->isBlockOutstanding());
    EXPECT_FALSE(data.exists()) << "the failed block is closed";
    const QString text = logText().mid(logged);
    EXPECT_TRUE(text.contains(QStringLiteral("Could not send \"Prop\" to Tessaro"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("(reason 7)"))) << qPrintable(text);
}

TEST_F(BridgeExchange, aQueuedNodeRemovedFromTheSceneIsNeverWritten)
{
    OxNode* first = addProp(QStringLiteral("First"));
    OxNode* second = addProp(QStringLiteral("Second"));
    bridge->addToSendList(first);
    bridge->addToSendList(second);
    // Taking the node out of the scene must be enough to drop it from the list, since the pointer
    // dangles after the delete. removeNode() does not destroy the node, so the test does.
    ASSERT_TRUE(oxScene->removeNode(first));
    delete first;
    EXPECT_EQ(sendListLabels(), QStringList({"Second"}));
    ASSERT_TRUE(peer.post(OxTessaroBridge::eAppReady));
    // With First gone, this one transfer sends Second and empties the list.
    bridge->checkSharedMap();
    EXPECT_EQ(peer.take(), OxTessaroBridge::eDataSent);
    EXPECT_TRUE(bridge->sendList().isEmpty());
}

TEST_F(BridgeExchange, aBlockTheModellerSentIsReadLetGoAndAnswered)
{
    const QByteArray record = bridgetest::incomingRecord(QStringLiteral("full"));
    ASSERT_FALSE(record.isEmpty());
    OxSharedMemory modellerData(QByteArray("TESSARO_BRIDGE_DYNAMIC_MAP"));
    // Here the test plays the modeller's side and makes the block itself, exactly as large as the
    // record.
    ASSERT_TRUE(modellerData.create(record.size()));
    ASSERT_TRUE(modellerData.attach(1));
    memcpy(modellerData.data(), record.constData(), size_t(record.size()));
    const int logged = logText().size();

    // Posted after the copy is complete, because this message is what makes the bridge read the
    // block.
    ASSERT_TRUE(peer.post(OxTessaroBridge::eDataSent));
    bridge->checkSharedMap();
    EXPECT_EQ(peer.take(), OxTessaroBridge::eDataReadDone);
    EXPECT_TRUE(logText().mid(logged).contains(QStringLiteral("Received \"Returned\" from Tessaro.")))
        << qPrintable(logText().mid(logged));
}

// A reader in another language checks the layout independently of the C++ helpers. The unpack
// format names flag, code, two skipped bytes and a little-endian unsigned 32-bit argument, once
// per slot.
TEST_F(BridgeExchange, pythonReadsTheMessageMapsFlagsCodesAndLittleEndianArguments)
{
    ASSERT_TRUE(bridge->postMessage(OxTessaroBridge::eCloseMap, 0x11223344u));
    ASSERT_TRUE(peer.post(OxTessaroBridge::eDataReadDone, 0xa1b2c3d4u));
    // Finds the file behind the named mapping, which Python then maps read-only, so both messages
    // are still waiting afterwards.
    const QString path = QString::fromStdString(OxNamedMapping::entryOf(peer.map.name().toStdString()));
    const oxtest::ProcessResult result = oxtest::runProgram(
        QStringLiteral("python3"), {QStringLiteral("-c"),
                                    QStringLiteral("import json, mmap, struct, sys\n"
                                                   "with open(sys.argv[1], 'rb') as f:\n"
                                                   "    m = mmap.mmap(f.fileno(), 16, access=mmap.ACCESS_READ)\n"
                                                   "    a = struct.unpack_from('<BBxxIBBxxI', m, 0)\n"
                                                   "print(json.dumps(a))\n"),
                                    path});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    // Both flags are 0 because neither message was taken. The second argument is above the signed
    // 32-bit range, so reading it as signed would give a negative number.
    EXPECT_EQ(QJsonDocument::fromJson(result.output.toUtf8()).toVariant().toList(),
              QVariantList({0, 4, 0x11223344u, 0, 3, 0xa1b2c3d4u}));
    quint32 argument = 0;
    EXPECT_EQ(bridge->readMessage(argument), int(OxTessaroBridge::eDataReadDone));
    EXPECT_EQ(argument, 0xa1b2c3d4u);
    EXPECT_EQ(peer.bytes()[8], 1) << "a message is taken once";
}

TEST(TessaroBridgeJoin, joiningWithoutInitialisingLeavesTheMapAsTheModellerLaidItOut)
{
    OxSharedMemory modeller(OxTessaroChannel::defaultKey);
    ASSERT_TRUE(modeller.create(16));
    ASSERT_TRUE(modeller.attach(1));
    auto* bytes = static_cast<uchar*>(modeller.data());
    // Gives each of the sixteen bytes its own value, 0xa0 to 0xaf, so any byte the join wrote or
    // moved would show. Neither flag byte holds 0 or 1.
    for (int i = 0; i < 16; ++i)
        bytes[i] = uchar(0xa0 + i);
    const QByteArray before(reinterpret_cast<char*>(bytes), 16);
    OxTessaroBridge bridge;
    bridge.attachMessageMap(false);
    EXPECT_TRUE(bridge.channel().messageMap().isAttached());
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(bytes), 16), before);
}

TEST(TessaroBridgeInstall, theInstallPathComesFromTheRegistryAndAnEmptyOneStartsNothing)
{
    QTemporaryDir folder;
    qputenv("NUVORA_REGISTRY", folder.path().toLocal8Bit());
    // Stands in for the registry hive. Truncating replaces all earlier keys, and the file closes
    // as the lambda returns, so the next lookup reads the new text.
    const auto writeRegistry = [&](const QByteArray& text) {
        QFile file(folder.filePath(QStringLiteral("HKEY_LOCAL_MACHINE.ini")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
    };
    OxTessaroBridge bridge;
    writeRegistry("[SOFTWARE\\Oxa\\Tessaro]\nInstallPath=/opt/tessaro\n");
    EXPECT_EQ(bridge.getInstallPath(), QStringLiteral("/opt/tessaro"));
    // Refuses the first way of opening the key; the path must still be found by the second.
    // Passing 0 afterwards lifts the refusal.
    OxRegistryKey::refuseAccess(OxRegistryKey::keyRead);
    EXPECT_EQ(bridge.getInstallPath(), QStringLiteral("/opt/tessaro")) << "the 64-bit view is tried next";
    OxRegistryKey::refuseAccess(0);
    // A value of 300 characters gives an empty path, not one cut off at the limit.
    writeRegistry("[SOFTWARE\\Oxa\\Tessaro]\nInstallPath=" + QByteArray(300, 'x') + "\n");
    EXPECT_EQ(bridge.getInstallPath(), QString()) << "more than the 256 bytes read";

    // An empty value, a missing key and a relative path all count as not installed.
    for (const QByteArray& registry : {QByteArray("[SOFTWARE\\Oxa\\Tessaro]\nInstallPath=\n"), QByteArray(),
                                       QByteArray("[SOFTWARE\\Oxa\\Tessaro]\nInstallPath=relative/folder\n")}) {
        writeRegistry(registry);
        const int logged = logText().size();
        // Cleared on every pass, so the size of 1 below means one box per attempt.
        OxQuestions::reset();
        EXPECT_FALSE(bridge.launchTessaro()) << registry.constData();
        EXPECT_EQ(bridge.modellerProcess()->state(), QProcess::NotRunning);
        EXPECT_TRUE(logText().mid(logged).contains(QStringLiteral("Failed to launch Tessaro."))) << registry.constData();
        EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Send to Tessaro: Tessaro is not installed")).size(), 1)
            << OxQuestions::askedQuestions().join('\n').toStdString();
    }
    // The folder is removed at the end of this test, so the variable must not keep naming it for
    // later ones.
    qunsetenv("NUVORA_REGISTRY");
}

} // namespace
