#pragma once

#include "optitex_export.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// Two threads for the parts of one solver step: the caller's and one worker.
// `Run` hands the worker part 1 of a job, does part 0 itself and returns when
// both are done (passing on what either part threw). The parts must touch disjoint data; then the result is the
// same with or without the worker (a pair made without one runs both parts
// on the caller, as it does when the worker cannot be started).
//
// Between jobs of one step the threads wait spinning for a short while, as
// the next job comes within microseconds; then they sleep.
class OPTITEX_EXPORT CWorkerPair {
public:
    explicit CWorkerPair(bool withWorker);
    ~CWorkerPair();
    CWorkerPair(const CWorkerPair&) = delete;
    CWorkerPair& operator=(const CWorkerPair&) = delete;

    void Run(const std::function<void(int part)>& job);

private:
    void work();

    std::thread m_worker;
    std::mutex m_mutex;
    std::condition_variable m_jobPosted, m_jobDone;
    const std::function<void(int)>* m_job = nullptr;
    std::exception_ptr m_workerFailure; // what part 1 threw, handed to the caller
    std::atomic<uint64_t> m_posted{0}, m_done{0};
    std::atomic<bool> m_quit{false};
    bool m_workerAsleep = false, m_callerAsleep = false;
};
