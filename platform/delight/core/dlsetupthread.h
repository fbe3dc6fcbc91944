#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// A thread that runs the world's parallel set-up (dicing big meshes) in an
// arena of the render's thread count. The thread issuing the scene
// description never joins the task scheduler itself, so when this thread
// ends no registration of that caller keeps the scheduler's workers alive
// past the render.
class DlSetupThread {
public:
    explicit DlSetupThread(int threads);
    ~DlSetupThread();
    DlSetupThread(const DlSetupThread&) = delete;
    DlSetupThread& operator=(const DlSetupThread&) = delete;

    // Runs work there and waits for it; an exception it throws is rethrown here.
    void run(const std::function<void()>& work);

private:
    void loop();

    const int m_threads;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::function<void()>* m_work = nullptr;
    std::exception_ptr m_error;
    bool m_quit = false;
    std::thread m_thread;
};
