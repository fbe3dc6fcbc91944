// The bridge action as the application makes it at start-up.
#include "oxtessarobridge.h"

#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Construction alone creates the timer and the process object and sets the map's key. No shared
// memory is attached and neither timer nor process runs yet.
TEST(TessaroBridge, waitsWithItsTimerAndMessageMapUntilTheLinkIsStarted)
{
    OxTessaroBridge bridge;
    EXPECT_EQ(bridge.text(), QStringLiteral("Send to Tessaro..."));
    EXPECT_EQ(bridge.channel().messageMap().key(), QByteArray("TESSARO_BRIDGE_STATIC_MAP"));
    EXPECT_FALSE(bridge.channel().messageMap().isAttached());
    // Asserted, because the next lines dereference the pointer; the process below is guarded
    // likewise.
    ASSERT_TRUE(bridge.pollTimer());
    EXPECT_EQ(bridge.pollTimer()->interval(), 50);
    EXPECT_FALSE(bridge.pollTimer()->isActive()) << "polls only when started by the modeller";
    ASSERT_TRUE(bridge.modellerProcess());
    EXPECT_EQ(bridge.modellerProcess()->state(), QProcess::NotRunning);
}

} // namespace
