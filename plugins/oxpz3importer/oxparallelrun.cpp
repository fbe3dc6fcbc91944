#include "oxparallelrun.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Threads kept for parallel runs: starting a thread costs a good part of a
// millisecond on some virtual machines, and a read runs several steps in
// parallel one after the other.
class WorkerPool {
public:
    static WorkerPool& instance()
    {
        static WorkerPool pool;
        return pool;
    }

    ~WorkerPool()
    {
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    // Runs `job` on the calling thread and on up to `helpers` pool threads,
    // and waits for all of them; false, with nothing run, while the pool
    // serves another run (one started by a work item, or on another thread).
    bool run(const std::function<void()>& job, size_t helpers)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (m_job)
            return false;
        try {
            while (m_threads.size() < helpers)
                m_threads.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            // Fewer helpers: the calling thread takes what they leave.
        }
        m_job = &job;
        m_wanted = std::min(helpers, m_threads.size());
        lock.unlock();
        m_wake.notify_all();
        job();
        lock.lock();
        m_wanted = 0; // helpers that wake up late stay out
        m_finished.wait(lock, [this] { return m_running == 0; });
        m_job = nullptr;
        return true;
    }

private:
    WorkerPool() = default;

    void serve()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || m_wanted > 0; });
            if (m_stop)
                return;
            --m_wanted;
            ++m_running;
            const std::function<void()>& job = *m_job;
            lock.unlock();
            job();
            lock.lock();
            if (--m_running == 0)
                m_finished.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    const std::function<void()>* m_job = nullptr;
    size_t m_wanted = 0;  // helpers the current run still takes
    size_t m_running = 0; // helpers in the current run
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace

void OxParallelRun::forEach(size_t count, const std::function<void(size_t)>& work, size_t threads)
{
    const size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    // More threads than this only wait for each other, and the pool keeps them.
    threads = std::min(threads == 0 ? hardware : threads, 4 * hardware);
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    // An item that throws does not stop the thread taking items: the threads
    // that would take the rest may not have started yet.
    const std::function<void()> takeItems = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                // Handed to the caller: an exception must not end a thread of its own.
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    const size_t helpers = std::min(threads, count) - (count > 0 ? 1 : 0);
    if (helpers == 0 || !WorkerPool::instance().run(takeItems, helpers))
        takeItems();
    if (failure)
        std::rethrow_exception(failure);
}

void OxParallelRun::all(std::initializer_list<std::function<void()>> tasks, size_t threads)
{
    forEach(
        tasks.size(), [&tasks](size_t i) { tasks.begin()[i](); }, threads);
}
