#include "oxparallelrun.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

void OxParallelRun::forEach(size_t count, const std::function<void(size_t)>& work, size_t threads)
{
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    if (std::min(threads, count) <= 1) {
        for (size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto takeItems = [&] {
        try {
            for (size_t i = next++; i < count; i = next++)
                work(i);
        } catch (...) {
            // Handed to the caller: an exception must not end a thread of its own.
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    // The calling thread takes items too, so that the work gets done even
    // when the system refuses more threads.
    std::vector<std::thread> running;
    try {
        for (size_t t = 1; t < std::min(threads, count); ++t)
            running.emplace_back(takeItems);
    } catch (const std::system_error&) {
    }
    takeItems();
    for (std::thread& thread : running)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}
