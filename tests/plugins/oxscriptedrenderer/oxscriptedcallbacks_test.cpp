// The renderer library's callbacks of the scripted renderer: messages, cancel,
// progress, buckets and their crop offset, checked case by case.
#include "oxscriptedrenderer.h"

#include "oxapp.h"
#include "oxlogevent.h"
#include "oxprogressevent.h"
#include "oxrenderdata.h"
#include "oxrenderhandler.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Records each block it is handed instead of showing it. Both lists grow together, so an index
// means the same block in each.
class RecordingHandler : public OxRenderHandler {
public:
    RecordingHandler() : OxRenderHandler(QSize(200, 100), 0) {}
    void passData(const OxRenderData& data) override
    {
        blocks.append(QRect(data.getX(), data.getY(), data.getWidth(), data.getHeight()));
        // The -1 marks a block without data and cannot be confused with a real first byte of 0.
        firstBytes.append(data.getData() ? data.getData()[0] : -1);
    }
    QList<QRect> blocks;
    QList<int> firstBytes;
};

// Collects what the callbacks post to the application.
class PostedEvents : public QObject {
public:
    // The filter sees an event when it is delivered, not when it is posted, so a test has to call
    // sendPostedEvents before it reads the lists.
    PostedEvents() { oxApp->installEventFilter(this); }
    ~PostedEvents() override { oxApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == OxLogEvent::LogType) {
            const auto* log = static_cast<OxLogEvent*>(e);
            logs.append({log->text(), log->isStatusLine()});
        } else if (e->type() == OxProgressEvent::StepType) {
            steps.append(static_cast<OxProgressEvent*>(e)->amount());
        }
        // Returning false lets the application handle the event as usual; the filter only listens.
        return false;
    }
    QList<QPair<QString, bool>> logs;
    QList<int> steps;
};

// The cancel flag, the bucket queue and the progress total are reached through static functions
// and outlast a test, so they are reset around each one.
class ScriptedCallbacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Delivers leftovers from earlier tests now, before a PostedEvents object exists that
        // would count them.
        QCoreApplication::sendPostedEvents();
        OxScriptedRenderer::setCancel(false);
        OxScriptedRenderer::clearBuckets();
    }
    void TearDown() override
    {
        OxScriptedRenderer::setCancel(false);
        OxScriptedRenderer::clearBuckets();
        OxScriptedRenderer::setProgressTotal(0);
        if (oxApp->progressIsActive())
            oxApp->finishProgress();
        // Comes last so that events still pending from the test or from the resets above are
        // delivered here.
        QCoreApplication::sendPostedEvents();
    }
};

} // namespace

TEST_F(ScriptedCallbacks, kitMessagesReachTheLogAndErrorsTheStatusLine)
{
    const struct {
        int code;
        int severity;
        const char* message;
        const char* text;
        bool statusLine;
    } cases[] = {
        {12, 1, "abc", "3Delight message #12 (Severity 1):\nabc", false},
        {7, 2, "bad token", "3Delight message #7 (Severity 2):\nbad token", true},
        {44, 3, "out of memory", "3Delight message #44 (Severity 3):\nout of memory", true},
    };
    for (const auto& c : cases) {
        PostedEvents events;
        std::string message = c.message;
        // The handler takes a writable char pointer, so the literal is copied into a string first.
        OxScriptedRenderer::kitErrorHandler(c.code, c.severity, &message[0]);
        QCoreApplication::sendPostedEvents(oxApp);
        // Fatal, because first() on an empty list is not allowed.
        ASSERT_EQ(events.logs.size(), 1) << c.text;
        EXPECT_EQ(events.logs.first().first, QString::fromLatin1(c.text));
        EXPECT_EQ(events.logs.first().second, c.statusLine) << c.text;
    }
    // Information reaches the log only when its category is on.
    char info[] = "RiOption: render";
    for (const bool verbose : {false, true}) {
        // Empty rules restore the default, under which the category is off. The rules apply to the
        // whole process, so they are emptied again after the loop.
        QLoggingCategory::setFilterRules(verbose ? QStringLiteral("nuvora.renderer.info=true") : QString());
        PostedEvents events;
        OxScriptedRenderer::kitErrorHandler(12, 0, info);
        QCoreApplication::sendPostedEvents(oxApp);
        EXPECT_EQ(events.logs.size(), verbose ? 1 : 0);
    }
    QLoggingCategory::setFilterRules(QString());
    // The two lines of a warning.
    PostedEvents events;
    char abc[] = "abc";
    OxScriptedRenderer::kitErrorHandler(12, 1, abc);
    QCoreApplication::sendPostedEvents(oxApp);
    ASSERT_EQ(events.logs.size(), 1);
    EXPECT_EQ(events.logs.first().first.split(QLatin1Char('\n')),
              QStringList({QStringLiteral("3Delight message #12 (Severity 1):"), QStringLiteral("abc")}));
}

TEST_F(ScriptedCallbacks, progressCallbackScalesThePercentageToTheStepTotal)
{
    const struct {
        bool active;
        float percent;
        // The result is cut, not rounded: 33.3 percent of 307200 is about 102297.6 and gives
        // 102297. The -1 of the inactive row is never compared; that row checks that the callback
        // starts no progress by itself.
        int expected;
    } cases[] = {{true, 50.0f, 153600}, {true, 100.0f, 307200}, {true, 0.0f, 0}, {true, 33.3f, 102297}, {false, 50.0f, -1}};
    OxScriptedRenderer::setProgressTotal(307200);
    for (const auto& c : cases) {
        if (c.active)
            oxApp->startProgress(QStringLiteral("render"), 307200, true, true);
        OxScriptedRenderer::renderProgressCallback(c.percent);
        if (c.active) {
            EXPECT_EQ(oxApp->getProgressValue(), c.expected) << c.percent;
            oxApp->finishProgress();
        } else {
            EXPECT_FALSE(oxApp->progressIsActive());
        }
    }
}

TEST_F(ScriptedCallbacks, aCancelStaysLatchedForTheRestOfTheRender)
{
    oxApp->startProgress(QStringLiteral("render"), 100, true, true);
    const struct {
        bool cancelProgress;
        int stopper;
        bool poll;
    } steps[] = {{false, 0, false}, {true, 0, true}, {false, 1, true}};
    for (const auto& step : steps) {
        if (step.cancelProgress)
            oxApp->cancelProgress();
        // The stopper only reads the flag; polling latches the progress's cancel.
        EXPECT_EQ(OxScriptedRenderer::stopperFunction(), step.stopper);
        EXPECT_EQ(OxScriptedRenderer::pollCancel(), step.poll);
    }
    // The progress ends, the render is still to stop.
    oxApp->finishProgress();
    // With the progress gone, only the latched flag can give this answer; setCancel(false) in the
    // fixture clears it for the next test.
    EXPECT_EQ(OxScriptedRenderer::stopperFunction(), 1);
    EXPECT_TRUE(OxScriptedRenderer::pollCancel());
}

TEST_F(ScriptedCallbacks, pixelFiltersByIndexWithSincForAnyOther)
{
    OxScriptedRenderer renderer;
    // The indices -1 and 4 lie just outside the known range of 0 to 3, so both of its ends are
    // checked.
    const struct {
        int index;
        OxDiFilterFunc filter;
    } cases[] = {{0, DiBoxFilter},   {1, DiTriangleFilter}, {2, DiCatmullRomFilter}, {3, DiGaussianFilter},
                 {-1, DiSincFilter}, {4, DiSincFilter},     {100, DiSincFilter}};
    for (const auto& c : cases)
        EXPECT_EQ(renderer.getPixelFilterFunction(c.index), c.filter) << c.index;
}

TEST_F(ScriptedCallbacks, bucketsReachTheHandlerMovedByTheCropCorner)
{
    // The first and last rows share the corner (10, 20) and differ only in useCrop: the bucket at
    // (32, 64) stays put without it and moves to (42, 84) with it.
    const struct {
        bool useCrop;
        QPoint corner;
        QPoint expected;
    } cases[] = {
        {false, QPoint(10, 20), QPoint(32, 64)},
        {true, QPoint(0, 0), QPoint(32, 64)},
        {true, QPoint(10, 20), QPoint(42, 84)},
    };
    // Only its address is used, as user data that is not null.
    int self = 0;
    for (const auto& c : cases) {
        // A new handler for each row, since its lists would otherwise keep the blocks of the rows
        // before.
        RecordingHandler handler;
        handler.setCropWindow(QRect(c.corner, QSize(100, 50)), c.useCrop);
        // Four bytes for each pixel of the 16 by 8 bucket, 512 in all.
        const std::vector<unsigned char> pixels(16 * 8 * 4, 77);
        EXPECT_TRUE(OxScriptedRenderer::bucketFunction(32, 64, 16, 8, pixels.data(), &self));
        // bucketFunction only queues the bucket; the handler receives it here, and the queue is
        // empty afterwards.
        OxScriptedRenderer::drainBuckets(&handler);
        EXPECT_EQ(handler.blocks, QList<QRect>({QRect(c.expected, QSize(16, 8))})) << c.useCrop << " " << c.corner.x();
        EXPECT_EQ(handler.firstBytes, QList<int>({77}));
        EXPECT_EQ(OxScriptedRenderer::queuedBucketCount(), 0);
    }
}

TEST_F(ScriptedCallbacks, bucketsWithoutUserDataOrPixels)
{
    // Without user data nothing is queued, though the callback still returns true. Without pixels
    // the bucket is queued all the same and arrives with data whose first byte is 0.
    const struct {
        bool userData;
        bool pixels;
        int queued;
        int firstByte;
    } cases[] = {{false, true, 0, -1}, {true, false, 1, 0}, {true, true, 1, 9}};
    int self = 0;
    for (const auto& c : cases) {
        PostedEvents events;
        const std::vector<unsigned char> pixels(4 * 2 * 4, 9);
        EXPECT_TRUE(
            OxScriptedRenderer::bucketFunction(0, 0, 4, 2, c.pixels ? pixels.data() : nullptr, c.userData ? &self : nullptr));
        EXPECT_EQ(OxScriptedRenderer::queuedBucketCount(), c.queued);
        RecordingHandler handler;
        OxScriptedRenderer::drainBuckets(&handler);
        // When no block arrived the list is empty and value() falls back to -1, which is what the
        // row without user data expects.
        EXPECT_EQ(handler.firstBytes.value(0, -1), c.firstByte);
        // The progress step is posted either way.
        QCoreApplication::sendPostedEvents(oxApp);
        // One step worth the bucket's pixel count, 4 times 2.
        EXPECT_EQ(events.steps, QList<int>({8}));
    }
}
