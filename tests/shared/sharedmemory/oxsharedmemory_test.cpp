/*
 * Checks named shared memory blocks: how their names are built, which error code a failure leaves,
 * and how size, attach count and lock behave between several holders. A holder is either a second
 * block object on the same key or the fake modeller, which is driven by text commands and answers
 * each with a word. Blocks are made with create() and then mapped with attach() before their data
 * is used. Every test that makes a block takes a fresh key, because the names are visible to the
 * whole machine.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

#include <cstring>
#include <memory>

#include "oxfakemodeller.h"
#include "oxnamedmapping.h"
#include "oxsharedmemory.h"
#include "sharedmemorytestkeys.h"

// Each byte is written as two hex digits, so T, 0x54, gives "54". The second key holds bytes above
// 0x7f, which must give two digits as well: 0xff becomes "ff", with no sign extension.
TEST(SharedMemoryNames, everyKeyByteBecomesTwoLowerCaseDigits)
{
    const struct {
        QByteArray key;
        QByteArray name;
    } cases[] = {
        {"TESSARO_BRIDGE_STATIC_MAP", "oxsharedmemory-5445535341524f5f4252494447455f5354415449435f4d4150"},
        {QByteArray("\x80\xff\x0a", 3), "oxsharedmemory-80ff0a"},
        {"", "oxsharedmemory-"},
    };
    for (const auto& c : cases) {
        OxSharedMemory block(c.key);
        EXPECT_EQ(block.name(), c.name);
        EXPECT_EQ(block.lockName(), c.name + "-lock");
        EXPECT_EQ(block.referenceName(), c.name + "-ref");
    }
}

TEST(SharedMemoryReasons, eachFailureLeavesItsPoliciesReason)
{
    struct Policy {
        OxSharedMemoryPolicy policy;
        // The lastError() codes expected after each step below. Both policies agree on size and
        // key and differ in the other four.
        int initial, size, key, attachMissing, detachUnattached, lockTaken;
    };
    const Policy policies[] = {{OxSharedMemoryPolicy::modellerBridge(), 8, 0, 1, 5, 5, 7},
                               {OxSharedMemoryPolicy::veltraBridge(), 9, 0, 1, 9, 6, 8}};
    for (const auto& p : policies) {
        // A new key for each policy, so that the attach below finds no block left by the policy
        // before.
        const QByteArray key = uniqueBlockKey();
        OxSharedMemory block(key, p.policy);
        EXPECT_EQ(block.lastError(), p.initial);
        EXPECT_FALSE(block.attach(1));
        EXPECT_EQ(block.lastError(), p.attachMissing);
        EXPECT_FALSE(block.detach());
        EXPECT_EQ(block.lastError(), p.detachUnattached);

        OxSharedMemory unnamed("", p.policy);
        EXPECT_FALSE(unnamed.create(16));
        EXPECT_EQ(unnamed.lastError(), p.key);

        ASSERT_TRUE(block.create(16));
        ASSERT_TRUE(block.attach(1));
        // A refused create also drops the view attached just before: size and data are gone
        // afterwards, not left at the old 16 bytes.
        EXPECT_FALSE(block.create(0));
        EXPECT_EQ(block.lastError(), p.size);
        EXPECT_EQ(block.size(), 0);
        EXPECT_EQ(block.data(), nullptr);

        // Another holder of the semaphore: a try gives up in time.
        OxSharedMemory holder(key, p.policy);
        ASSERT_TRUE(holder.lock());
        QElapsedTimer waited;
        waited.start();
        EXPECT_FALSE(block.tryLock(0));
        EXPECT_EQ(block.lastError(), p.lockTaken);
        // A loose bound: it has to tell a try that gives up from one that blocks, not to measure
        // the wait.
        EXPECT_LT(waited.elapsed(), 2000);
        holder.unlock();
        EXPECT_TRUE(block.tryLock(1));
        block.unlock();
    }
}

TEST(SharedMemoryBlock, createOnAnExistingNameResetsTheCountAndTheSize)
{
    const QByteArray key = uniqueBlockKey();
    OxSharedMemory first(key);
    ASSERT_TRUE(first.create(64));
    ASSERT_TRUE(first.attach(1));
    std::strcpy(static_cast<char*>(first.data()), "kept");

    OxSharedMemory second(key);
    // Runs while the first block is still attached. The object is taken over with its bytes, so
    // the text written through the first block is readable through the second; size and count are
    // set anew.
    ASSERT_TRUE(second.create(32));
    EXPECT_EQ(second.size(), 32);
    ASSERT_TRUE(second.attach(0));
    EXPECT_EQ(second.size(), 32);
    EXPECT_STREQ(static_cast<const char*>(second.data()), "kept");

    // The count restarted at 0 with the second create: only its own view counts.
    QFile reference(QString::fromStdString(OxNamedMapping::entryOf(first.referenceName().toStdString())));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    // The reference block starts with two little-endian 32-bit words, the attach count and then
    // the size.
    const QByteArray words = reference.read(8);
    EXPECT_EQ(qFromLittleEndian<quint32>(words.constData()), 1u);
    EXPECT_EQ(qFromLittleEndian<quint32>(words.constData() + 4), 32u);
}

TEST(SharedMemoryBlock, aPeersSizeIsNeverTrustedPastTheRealObject)
{
    const QByteArray key = uniqueBlockKey();
    oxtest::FakeModeller peer;
    ASSERT_EQ(peer.ask("key " + key), "ok");
    // The peer makes a block of 16 bytes and records 100000 as its size. Our side must report 16,
    // since a reader who went by the larger number would run off the end of the mapping.
    ASSERT_EQ(peer.ask("create 16 100000"), "created");
    OxSharedMemory block(key);
    ASSERT_TRUE(block.attach(1));
    EXPECT_EQ(block.size(), 16);
}

namespace {
// A block of this test's own, made and attached on our side, and the fake
// modeller on the same key.
class SharedMemoryLifetime : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(peer.ask("key " + key), "ok"); }
    // Makes the block with EXPECT checks, as the ASSERT macros cannot be used in a function that
    // returns a value. It also stores the name, which entriesLeft() needs after the block itself
    // is gone, so call it first.
    std::unique_ptr<OxSharedMemory> attachedBlock()
    {
        auto block = std::make_unique<OxSharedMemory>(key);
        name = block->name();
        EXPECT_TRUE(block->create(16));
        EXPECT_TRUE(block->attach(1));
        return block;
    }
    QStringList entriesLeft() const { return blockEntries(name); }

    const QByteArray key = uniqueBlockKey();
    QByteArray name;
    oxtest::FakeModeller peer;
};
} // namespace

TEST_F(SharedMemoryLifetime, theBlockLivesForThePeerAndGoesWithTheLastHolder)
{
    auto block = attachedBlock();
    ASSERT_TRUE(block->lock());
    std::memcpy(block->data(), "\x01\x02\x03\x04", 4);
    block->unlock();
    ASSERT_EQ(peer.ask("open"), "opened");
    for (const QString& entry : entriesLeft()) {
        // Qt reports the rights of the current user next to those of the owner, so the user bits
        // are masked out before comparing. Any right for group or others fails the check.
        QFile::Permissions expected = QFile::ReadOwner | QFile::WriteOwner;
        EXPECT_EQ(QFile("/dev/shm/" + entry).permissions() & ~(QFile::ReadUser | QFile::WriteUser), expected)
            << entry.toStdString();
    }
    // The memory, its lock and its reference count have one entry each.
    EXPECT_EQ(entriesLeft().size(), 3);
    // Our side lets go first. The peer can still read the four bytes, and the entries vanish when
    // it closes too.
    block.reset();
    EXPECT_EQ(peer.ask("bytes 4"), "01020304");
    EXPECT_EQ(peer.ask("close"), "closed");
    EXPECT_TRUE(entriesLeft().isEmpty()) << entriesLeft().join(' ').toStdString();
}

TEST_F(SharedMemoryLifetime, aKilledPeerLeavesNothingBehindOnceWeClose)
{
    auto block = attachedBlock();
    ASSERT_EQ(peer.ask("open"), "opened");
    ASSERT_EQ(peer.ask("hold 1000"), "held");
    peer.kill();
    // What the killed peer held of the semaphore stays taken, as on the platform.
    EXPECT_FALSE(block->tryLock(20));
    // The peer died without closing and with the lock taken, so this close has to remove the
    // entries with no help from it and without waiting for the lock.
    block.reset();
    EXPECT_TRUE(entriesLeft().isEmpty()) << entriesLeft().join(' ').toStdString();
}

TEST(SharedMemoryLock, nestedLevelsLetThePeerInOnlyAfterTheOutermostUnlock)
{
    const QByteArray key = uniqueBlockKey();
    OxSharedMemory block(key);
    ASSERT_TRUE(block.create(16));
    ASSERT_TRUE(block.attach(1));
    oxtest::FakeModeller peer;
    ASSERT_EQ(peer.ask("key " + key), "ok");
    ASSERT_TRUE(block.lock());
    ASSERT_TRUE(block.lock());
    EXPECT_EQ(peer.ask("hold 50"), "timeout");
    // Goes from two levels to one, so the peer still times out; the next unlock reaches zero and
    // lets it in.
    block.unlock();
    EXPECT_EQ(peer.ask("hold 50"), "timeout");
    block.unlock();
    EXPECT_EQ(peer.ask("hold 1000"), "held");
    EXPECT_EQ(peer.ask("release"), "released");
    // A level not held releases nothing: the peer's hold is not given away.
    ASSERT_EQ(peer.ask("hold 1000"), "held");
    // No level is held here. Were the semaphore raised anyway, the tryLock() below would succeed
    // while the peer still believes it has the lock.
    block.unlock();
    EXPECT_FALSE(block.tryLock(20));
    EXPECT_EQ(peer.ask("release"), "released");
}
