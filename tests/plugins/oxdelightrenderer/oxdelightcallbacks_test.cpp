/*
 * Checks the static callbacks through which the render library reports progress, messages and
 * finished buckets, and asks whether to stop. What they receive is held in static state until
 * someone collects it: flushMessages shows and logs the messages, drainBuckets passes the pixels
 * to a render handler, and progress travels as events posted to the application. Because that
 * state outlives a test, the fixture resets it before each one. The tests call the callbacks
 * directly, in the role of the library, and then collect.
 */
#include "oxdelightcallbacks.h"

#include "oxapp.h"
#include "oxprogressevent.h"
#include "oxrenderdata.h"
#include "oxrenderhandler.h"
#include "oxtestenvironment.h"
#include "oxtesthelpers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Keeps only the corner of each block. Its image of 200 by 100 has room for the crop window used
// below, which ends at 99, 79.
class RecordingHandler : public OxRenderHandler {
public:
    RecordingHandler() : OxRenderHandler(QSize(200, 100), 0) {}
    void passData(const OxRenderData& data) override { blocks.append(QPoint(data.getX(), data.getY())); }
    QList<QPoint> blocks;
};

// Collects the progress events the callbacks post to the application.
class ProgressSpy : public QObject {
public:
    ProgressSpy() { oxApp->installEventFilter(this); }
    ~ProgressSpy() override { oxApp->removeEventFilter(this); }
    // Returns false so that the application still handles the event itself. The cast is valid only
    // after the check of the type.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == OxProgressEvent::UpdateType)
            updates.append(static_cast<OxProgressEvent*>(e)->amount());
        return false;
    }
    QList<int> updates;
};

class DelightCallbacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        OxDelightCallbacks::setCancel(false);
        OxDelightCallbacks::clearBuckets();
        // Flushing is how leftover messages are dropped; without it they would come first in the
        // next test's status line.
        OxDelightCallbacks::flushMessages();
    }
    void TearDown() override
    {
        OxDelightCallbacks::setCancel(false);
        // A test may end with its progress still open, as the cancel test can, or after a failed
        // assertion. The next test needs none running.
        if (oxApp->progressIsActive())
            oxApp->finishProgress();
    }
};

} // namespace

// Amounts count half percents: 10.2 doubles to 20.4 and gives 20, 10.6 doubles to 21.2 and gives
// 21. The 10.4 between them falls on one of these two steps and so posts nothing of its own.
TEST_F(DelightCallbacks, percentProgressPostsEachHalfPercentStepOnce)
{
    ProgressSpy spy;
    OxDelightCallbacks::startPercentProgress(QStringLiteral("shadow"), true, true);
    for (float percent : {10.2f, 10.4f, 10.6f})
        OxDelightCallbacks::percentCallback(percent);
    // The updates are posted, not sent, and no event loop runs here, so they have to be delivered
    // by hand before the spy has seen any.
    QCoreApplication::sendPostedEvents(oxApp);
    EXPECT_EQ(spy.updates, QList<int>({20, 21}));
    oxApp->finishProgress();
}

// The status line takes the message that came first, not the worst one: the first has severity 2,
// the third severity 3.
TEST_F(DelightCallbacks, flushShowsTheFirstMessageAndLogsAllInOneEntry)
{
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    char one[] = "first problem";
    char two[] = "second problem";
    char three[] = "third problem";
    char info[] = "RiOption: \"render\" \"standardatmosphere\"";
    // Information stays out of the status line and the log unless asked for.
    OxDelightCallbacks::messageCollector(12, 0, info);
    OxDelightCallbacks::messageCollector(1, 2, one);
    OxDelightCallbacks::messageCollector(3, 1, two);
    OxDelightCallbacks::messageCollector(44, 3, three);
    OxDelightCallbacks::flushMessages();
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), QStringLiteral("3Delight message #1 (Severity 2): first problem"));
    // One search text with line breaks proves that the three messages stand next to each other and
    // in the order they arrived.
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("3Delight message #1 (Severity 2): first problem\n"
                                                          "3Delight message #3 (Severity 1): second problem\n"
                                                          "3Delight message #44 (Severity 3): third problem")));
    EXPECT_FALSE(oxtest::readLog().contains(QStringLiteral("(Severity 0)")));
    // An empty list flushes nothing.
    OxDelightCallbacks::flushMessages();
    EXPECT_EQ(status.count(), 1);
}

TEST_F(DelightCallbacks, bucketsReachTheHandlerOffsetByTheCropWindow)
{
    // The window is set in both cases but switched on only in the second. A bucket at 0, 0 then
    // lands at 40, 30, the corner of the window.
    const struct {
        bool crop;
        QPoint expected;
    } cases[] = {{false, QPoint(0, 0)}, {true, QPoint(40, 30)}};
    for (const auto& c : cases) {
        RecordingHandler handler;
        handler.setCropWindow(QRect(QPoint(40, 30), QPoint(99, 79)), c.crop);
        // Four bytes for each pixel of a bucket of 16 by 16.
        const std::vector<unsigned char> pixels(16 * 16 * 4, 128);
        OxDelightCallbacks::bucketFunction(0, 0, 16, 16, pixels.data(), nullptr);
        OxDelightCallbacks::drainBuckets(&handler);
        EXPECT_EQ(handler.blocks, QList<QPoint>({c.expected})) << "crop " << c.crop;
    }
}

// The stopper returns 0 to go on and 1 to stop. A bucket that arrives after the cancel is still
// accepted and handed to the handler, so finished pixels aren't lost.
TEST_F(DelightCallbacks, aCancelledProgressStopsTheRendererButQueuedBucketsStillArrive)
{
    oxApp->startProgress(QStringLiteral("render"), 100, true, true);
    EXPECT_EQ(OxDelightCallbacks::stopperFunction(), 0);
    oxApp->cancelProgress();
    const std::vector<unsigned char> pixels(8 * 8 * 4, 0);
    EXPECT_TRUE(OxDelightCallbacks::bucketFunction(8, 0, 8, 8, pixels.data(), nullptr));
    EXPECT_EQ(OxDelightCallbacks::stopperFunction(), 1);
    RecordingHandler handler;
    OxDelightCallbacks::drainBuckets(&handler);
    EXPECT_EQ(handler.blocks.size(), 1);
}
