/*
 * Runs a two-part job through CWorkerPair, with and without its worker thread, and checks the call
 * counts, the passing on of exceptions and that the pair stays usable after a failure.
 */
#include "cworkerpair.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(WorkerPair, RunsEachPartOnceAndPassesOnWhatAPartThrew)
{
    for (const bool withWorker : {false, true}) {
        CWorkerPair threads(withWorker);
        for (int round = 0; round < 100; ++round) {
            // Each part touches only its own element, so plain ints do without a lock.
            int calls[2] = {0, 0};
            threads.Run([&](int part) { ++calls[part]; });
            ASSERT_EQ(calls[0], 1) << "worker: " << withWorker << ", round " << round;
            ASSERT_EQ(calls[1], 1) << "worker: " << withWorker << ", round " << round;
        }
        for (const int failing : {0, 1}) {
            int finished = 0;
            EXPECT_THROW(threads.Run([&](int part) {
                if (part == failing)
                    throw std::runtime_error("part failed");
                ++finished;
            }),
                         std::runtime_error)
                << "worker: " << withWorker << ", failing part " << failing;
            // Without the worker, whether the other part still runs after a failure is left open.
            if (withWorker)
                EXPECT_EQ(finished, 1) << "the other part still ran to its end";
            // One count per part: both parts run at once.
            int calls[2] = {0, 0};
            threads.Run([&](int part) { ++calls[part]; });
            EXPECT_EQ(calls[0] + calls[1], 2) << "a failure is passed on once";
        }
    }
}
