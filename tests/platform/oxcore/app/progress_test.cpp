/*
 * Exercises the progress operations and the log of the one application object, from the test's own
 * thread and from workers. Progress reaches oxApp either by direct calls or by posted events, and
 * posted events count only once the event loop has run, so the tests call processEvents before
 * they read the value. As oxApp is shared by all the tests, the fixture closes whatever operation
 * a test leaves open.
 */
#include "oxapp.h"
#include "oxprogressevent.h"
#include "oxtestenvironment.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Starts a progress operation for one test and makes sure it ends.
class Progress : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Operations nest and each finishProgress closes one level, so a test that stopped early
        // may need several calls.
        while (oxApp->progressIsActive())
            oxApp->finishProgress();
        // Delivers events still queued, which could otherwise step the next test's operation.
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(Progress, stepsFromManyThreadsAllCount)
{
    constexpr int threads = 8;
    constexpr int stepsPerThread = 2000;
    oxApp->startProgress(QStringLiteral("Working"), threads * stepsPerThread, true);
    QSignalSpy changes(oxApp, &OxApp::progressChanged);

    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            // Four threads make 8000 direct steps and four post 8000 events, 16000 in all. The
            // event queue takes ownership of each posted event.
            for (int i = 0; i < stepsPerThread; ++i) {
                // Half the threads call in directly, the others post the core's events.
                if (t % 2)
                    oxApp->stepProgress(1);
                else
                    QCoreApplication::postEvent(oxApp, new OxProgressStepEvent(1));
                (void)oxApp->progressIsCancelled();
            }
        });
    for (auto& worker : workers)
        worker.join();
    // Comes after the joins, when every step event is already in the queue.
    QCoreApplication::processEvents();

    EXPECT_EQ(oxApp->getProgressValue(), threads * stepsPerThread);
    ASSERT_FALSE(changes.isEmpty());
    // The number of signals is left open, but the last one has to carry the final value.
    EXPECT_EQ(changes.last().at(0).toInt(), threads * stepsPerThread);
}

TEST_F(Progress, updateEventSetsTheValueAndCancelReachesWorkers)
{
    oxApp->startProgress(QStringLiteral("Rendering"), 100, true);
    QCoreApplication::postEvent(oxApp, new OxProgressUpdateEvent(40));
    QCoreApplication::processEvents();
    EXPECT_EQ(oxApp->getProgressValue(), 40);

    std::atomic<bool> sawCancel{false};
    std::thread worker([&] {
        // If the cancel never reached the worker, this loop would not end and the join below would
        // hang.
        while (!oxApp->progressIsCancelled())
            std::this_thread::yield();
        sawCancel = true;
    });
    oxApp->cancelProgress();
    worker.join();
    EXPECT_TRUE(sawCancel);
}

TEST_F(Progress, cancelNeedsPermissionAndNestedOperationsReportThroughTheOuterOne)
{
    QSignalSpy finished(oxApp, &OxApp::progressFinished);
    oxApp->startProgress(QStringLiteral("Outer"), 10, false);
    // Ignored, because the operation was started with cancelling off.
    oxApp->cancelProgress();
    EXPECT_FALSE(oxApp->progressIsCancelled());
    oxApp->enableProgressCancel(true);

    // The inner operation only adds a level: the outer text stays, and finishing the inner one
    // emits no progressFinished.
    oxApp->startProgress(QStringLiteral("Inner"), 1000);
    EXPECT_EQ(oxApp->getProgressText(), QStringLiteral("Outer"));
    oxApp->stepProgress(3);
    oxApp->finishProgress();
    EXPECT_TRUE(oxApp->progressIsActive());
    EXPECT_EQ(finished.count(), 0);
    oxApp->cancelProgress();
    EXPECT_TRUE(oxApp->progressIsCancelled());
    oxApp->finishProgress();
    EXPECT_FALSE(oxApp->progressIsActive());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(oxApp->progressIsCancelled()) << "what runs after a cancelled operation is not cancelled";

    // An operation without a step count takes the count of the first inner one that has one.
    oxApp->startProgress(QStringLiteral("Rendering"), 0, true);
    oxApp->startProgress(QString(), 200);
    // Steps made inside the inner operation count directly in the outer one, now 50 of 200.
    oxApp->stepProgress(50);
    EXPECT_EQ(oxApp->getProgressSteps(), 200);
    EXPECT_EQ(oxApp->getProgressValue(), 50);
    EXPECT_EQ(oxApp->getProgressText(), QStringLiteral("Rendering"));
    oxApp->finishProgress();
    oxApp->finishProgress();

    // A new operation starts uncancelled; steps outside any operation are ignored.
    oxApp->stepProgress(5);
    // The 5 steps made just before, with no operation open, must not show up in this one's value.
    oxApp->startProgress(QStringLiteral("Next"), 10);
    EXPECT_FALSE(oxApp->progressIsCancelled());
    EXPECT_EQ(oxApp->getProgressValue(), 0);
}

TEST(Log, linesFromThreadsArriveWhole)
{
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                oxApp->log(QStringLiteral("worker %1 line %2").arg(t).arg(i));
        });
    for (auto& worker : workers)
        worker.join();
    // The lines must be in the file once the writers have been joined, as nothing here flushes the
    // log.
    QFile file(oxApp->getLogFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int workerLines = 0;
    // Other lines may stand between the workers' own, so only those with the prefix count: 4
    // threads with 200 lines each give 800. A line broken up by another would lose its prefix or
    // its " line " part.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("worker ")) {
            ++workerLines;
            EXPECT_TRUE(line.contains(" line ")) << line.constData();
        }
    EXPECT_EQ(workerLines, 800);
}
