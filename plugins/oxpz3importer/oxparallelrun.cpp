#include "oxparallelrun.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void OxParallelRun::forEach(size_t count, const std::function<void(size_t)>& work, size_t threads)
{
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<size_t> next{0};
    const auto takeItems = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> running;
    for (size_t t = 0; t < std::min(threads, count); ++t)
        running.emplace_back(takeItems);
    for (std::thread& thread : running)
        thread.join();
}
