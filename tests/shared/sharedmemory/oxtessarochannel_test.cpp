/*
 * Checks the message channel to the modeller, which has one slot for each direction in a small
 * shared map. The channel either opens the link itself or joins a map the modeller made, then
 * posts and receives under the map's lock. A slot holds a single message until the other side
 * takes it, so a second post is refused. The fake modeller plays the other end, and a Python
 * program does so in the last test.
 */
#include <gtest/gtest.h>

#include "oxfakemodeller.h"
#include "oxtessarochannel.h"
#include "oxtesthelpers.h"
#include "sharedmemorytestkeys.h"

namespace {
// A linked channel and the fake modeller on the same key.
struct ChannelPair {
    // Must stay above channel, which is built from it.
    QByteArray key = uniqueBlockKey();
    OxTessaroChannel channel{key};
    oxtest::FakeModeller modeller;

    // The order counts: openLink() sets up the map, and the modeller can open it only once it
    // exists and the key is known.
    bool link() { return channel.openLink() && modeller.ask("key " + key) == "ok" && modeller.ask("open") == "opened"; }
};
} // namespace

TEST(TessaroChannel, aPostWaitsForTheModellerAndNeverOverwritesAWaitingMessage)
{
    ChannelPair pair;
    ASSERT_TRUE(pair.link());
    EXPECT_TRUE(pair.channel.post(1, 0));
    EXPECT_FALSE(pair.channel.post(4, 9));
    EXPECT_EQ(pair.modeller.ask("take"), "message 1 0");
    EXPECT_EQ(pair.modeller.ask("take"), "empty");
    // 70000 does not fit in 16 bits, so a parameter cut to that width would come back as 4464.
    EXPECT_TRUE(pair.channel.post(3, 70000));
    EXPECT_EQ(pair.modeller.ask("take"), "message 3 70000");
}

TEST(TessaroChannel, aMessageFromTheModellerIsTakenOnce)
{
    ChannelPair pair;
    ASSERT_TRUE(pair.link());
    quint32 parameter = 0;
    EXPECT_EQ(pair.channel.receive(&parameter), OxTessaroChannel::nothingReceived);
    ASSERT_EQ(pair.modeller.ask("post 1 4242"), "posted");
    EXPECT_EQ(pair.modeller.ask("post 2 0"), "busy");
    EXPECT_EQ(pair.channel.receive(&parameter), 1);
    EXPECT_EQ(parameter, 4242u);
    EXPECT_EQ(pair.channel.receive(&parameter), OxTessaroChannel::nothingReceived);
    // The answer has two hex digits for each byte, so position 16 is byte 8, where the incoming
    // slot starts.
    EXPECT_EQ(pair.modeller.ask("bytes 16").mid(16, 2), "01") << "the incoming slot is marked empty again";
}

TEST(TessaroChannel, whileTheModellerHoldsTheLockNothingIsTakenOrPosted)
{
    ChannelPair pair;
    ASSERT_TRUE(pair.link());
    ASSERT_EQ(pair.modeller.ask("post 3 0"), "posted");
    ASSERT_EQ(pair.modeller.ask("hold 1000"), "held");
    EXPECT_FALSE(pair.channel.post(0, 0));
    EXPECT_EQ(pair.channel.receive(), OxTessaroChannel::nothingReceived);
    ASSERT_EQ(pair.modeller.ask("release"), "released");
    EXPECT_EQ(pair.channel.receive(), 3);
    EXPECT_TRUE(pair.channel.post(0, 0));
}

TEST(TessaroChannel, aMissingOrShortMapCountsAsNotAttached)
{
    ChannelPair pair;
    // With no map attached the result is 0, which is also what a message with code 0 gives in the
    // join test.
    EXPECT_EQ(pair.channel.receive(), 0);
    EXPECT_FALSE(pair.channel.post(0, 0));
    ASSERT_EQ(pair.modeller.ask("key " + pair.key), "ok");
    // Half of the 16 bytes that the two slots take, so joining is refused and the channel stays
    // unattached.
    ASSERT_EQ(pair.modeller.ask("create 8"), "created");
    EXPECT_FALSE(pair.channel.joinLink());
    EXPECT_EQ(pair.channel.receive(), 0);
    EXPECT_FALSE(pair.channel.post(0, 0));
}

TEST(TessaroChannel, joiningTheModellersLinkKeepsItsSlots)
{
    ChannelPair pair;
    ASSERT_EQ(pair.modeller.ask("key " + pair.key), "ok");
    ASSERT_EQ(pair.modeller.ask("create 16"), "created");
    ASSERT_EQ(pair.modeller.ask("post 0 0"), "posted");
    ASSERT_TRUE(pair.channel.joinLink());
    EXPECT_EQ(pair.channel.receive(), 0) << "the modeller's ready message survives the join";
    EXPECT_EQ(pair.modeller.ask("bytes 16").mid(16, 2), "01");
}

TEST(TessaroChannel, aModellerInAnotherLanguageReadsTheLayoutAndPosts)
{
    ChannelPair pair;
    ASSERT_TRUE(pair.channel.openLink());
    // The four bytes differ, so a wrong byte order shows: read correctly this is 16909060,
    // reversed it would be 67305985.
    ASSERT_TRUE(pair.channel.post(4, 0x01020304));
    const auto result =
        oxtest::runProgram("python3", {QStringLiteral(NUVORA_SOURCE_DIR "/tests/shared/sharedmemory/modeller_peer.py"),
                                       QString::fromLatin1(pair.channel.messageMap().name()), "1", "31337"});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    // The peer saw our message and the attach count and size of the "-ref" block.
    EXPECT_EQ(result.output.trimmed(), "out 0 4 16909060 ref 1 16");
    quint32 parameter = 0;
    EXPECT_EQ(pair.channel.receive(&parameter), 1);
    EXPECT_EQ(parameter, 31337u);
}
