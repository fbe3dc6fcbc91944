#pragma once

#include <cstddef>
#include <functional>

// Runs the work items of a read on several threads.
class OxParallelRun {
public:
    // Calls `work(i)` for every i below `count` on up to `threads` threads (0
    // for one per hardware thread), each item once, and waits for all of them;
    // with one thread, on the calling thread. The first exception a work item
    // throws is thrown again here once all threads are done.
    static void forEach(size_t count, const std::function<void(size_t)>& work, size_t threads = 0);
};
