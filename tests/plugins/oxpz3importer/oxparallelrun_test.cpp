#include "oxparallelrun.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Every item runs once, whatever the number of threads; one thread is the caller's.
TEST(OxParallelRunTest, RunsEveryItemOnce)
{
    for (const size_t threads : {size_t(0), size_t(1), size_t(3), size_t(64)}) {
        std::vector<std::atomic<int>> runs(1000);
        std::atomic<bool> onCaller{true};
        const std::thread::id caller = std::this_thread::get_id();
        OxParallelRun::forEach(
            runs.size(),
            [&](size_t i) {
                ++runs[i];
                if (std::this_thread::get_id() != caller)
                    onCaller = false;
            },
            threads);
        for (size_t i = 0; i < runs.size(); ++i)
            ASSERT_EQ(runs[i], 1) << "item " << i << " with " << threads << " threads";
        if (threads == 1) {
            EXPECT_TRUE(onCaller);
        }
    }
}

// A run started by a work item, or on another thread while the kept threads
// serve a run, still runs every item.
TEST(OxParallelRunTest, RunsInsideRunsAndAlongsideOthers)
{
    std::atomic<int> inner{0};
    const auto nested = [&](size_t) {
        OxParallelRun::forEach(
            10, [&](size_t) { ++inner; }, 4);
    };
    std::thread other([&] { OxParallelRun::forEach(8, nested, 8); });
    OxParallelRun::forEach(8, nested, 8);
    other.join();
    EXPECT_EQ(inner, 2 * 8 * 10);
}

// A work item's exception reaches the caller once every other item has run
// (whichever thread took it, started or not), instead of ending the program.
TEST(OxParallelRunTest, AnItemsExceptionReachesTheCaller)
{
    std::atomic<int> finished{0};
    const auto work = [&](size_t i) {
        if (i == 5)
            throw std::runtime_error("no room");
        ++finished;
    };
    EXPECT_THROW(OxParallelRun::forEach(8, work, 8), std::runtime_error);
    EXPECT_EQ(finished, 7);
    EXPECT_THROW(OxParallelRun::forEach(8, work, 1), std::runtime_error);
}

} // namespace
