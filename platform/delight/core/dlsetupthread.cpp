/*
 * Hands work to one dedicated thread: run publishes a pointer under the mutex, loop executes it
 * and clears the pointer, and that clearing releases run.
 */
#include "dlsetupthread.h"

#include <tbb/task_arena.h>

#include <algorithm>

DlSetupThread::DlSetupThread(int threads) : m_threads(std::max(1, threads)), m_thread([this] { loop(); }) {}

DlSetupThread::~DlSetupThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void DlSetupThread::run(const std::function<void()>& work)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_work = &work;
    m_error = nullptr;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_work == nullptr; });
    if (m_error)
        std::rethrow_exception(m_error);
}

void DlSetupThread::loop()
{
    tbb::task_arena arena(m_threads);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_quit || m_work; });
        if (m_quit)
            return;
        try {
            // The mutex stays locked while the work executes, so work must not call run on this
            // same object: it would wait forever.
            arena.execute(*m_work);
        } catch (...) {
            m_error = std::current_exception();
        }
        m_work = nullptr;
        m_changed.notify_all();
    }
}
