#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>

// Runs the work items of a read on several threads, which are kept for the
// next run.
class OxParallelRun {
public:
    // Calls `work(i)` for every i below `count` on up to `threads` threads (0
    // for one per hardware thread), the calling thread among them, each item
    // once, and waits for all of them. A run started while another one runs
    // (from a work item, or on another thread) runs on the calling thread
    // alone. Every item runs even when others throw; the first exception a
    // work item throws is thrown again here once all are done.
    static void forEach(size_t count, const std::function<void(size_t)>& work, size_t threads = 0);
    // Runs each of `tasks` once, as forEach runs its items.
    static void all(std::initializer_list<std::function<void()>> tasks, size_t threads = 0);
};
