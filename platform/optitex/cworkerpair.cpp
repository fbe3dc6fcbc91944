/*
 * Runs two-part jobs by counting: the caller raises the posted count, the worker runs part 1 and
 * copies that count into the done count, and the caller returns once the two match. Each side
 * spins on the other's counter before it sleeps under the mutex. Jobs do not queue, so `Run` must
 * not be called from two threads at once.
 */
#include "cworkerpair.h"

#include <system_error>
#include <utility>

namespace {

// About 20 µs of checking before a thread goes to sleep.
constexpr int kSpins = 4000;

template <typename Ready> bool spinUntil(Ready&& ready)
{
    for (int spin = 0; spin < kSpins; ++spin) {
        if (ready())
            return true;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    return ready();
}

} // namespace

CWorkerPair::CWorkerPair(bool withWorker)
{
    if (!withWorker)
        return;
    try {
        m_worker = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        // No thread to be had: both parts run here.
    }
}

CWorkerPair::~CWorkerPair()
{
    if (!m_worker.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set before the count is raised, as the new count is what wakes the worker to look at it.
        m_quit = true;
        m_posted.fetch_add(1);
        m_jobPosted.notify_one();
    }
    m_worker.join();
}

void CWorkerPair::Run(const std::function<void(int)>& job)
{
    if (!m_worker.joinable()) {
        job(0);
        job(1);
        return;
    }
    // A plain pointer: the release store of the count below makes it visible to the worker.
    m_job = &job;
    uint64_t posted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Raised under the mutex, or a worker that has just found no job could miss the notify and
        // sleep on.
        posted = m_posted.load() + 1;
        m_posted.store(posted, std::memory_order_release);
        if (m_workerAsleep)
            m_jobPosted.notify_one();
    }
    // The worker still holds the job: wait for it before passing anything on.
    std::exception_ptr failure;
    try {
        job(0);
    } catch (...) {
        failure = std::current_exception();
    }
    auto done = [&] { return m_done.load(std::memory_order_acquire) == posted; };
    if (!spinUntil(done)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_callerAsleep = true;
        m_jobDone.wait(lock, done);
        m_callerAsleep = false;
    }
    // Taken out so that the next job starts without it; when both parts threw, the caller's
    // exception is the one passed on.
    std::exception_ptr workerFailure = std::exchange(m_workerFailure, nullptr);
    if (!failure)
        failure = workerFailure;
    if (failure)
        std::rethrow_exception(failure);
}

void CWorkerPair::work()
{
    uint64_t seen = 0;
    for (;;) {
        auto posted = [&] { return m_posted.load(std::memory_order_acquire) != seen; };
        if (!spinUntil(posted)) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_workerAsleep = true;
            m_jobPosted.wait(lock, posted);
            m_workerAsleep = false;
        }
        if (m_quit)
            return;
        seen = m_posted.load(std::memory_order_acquire);
        try {
            (*m_job)(1);
        } catch (...) {
            m_workerFailure = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done.store(seen, std::memory_order_release);
        if (m_callerAsleep)
            m_jobDone.notify_one();
    }
}
