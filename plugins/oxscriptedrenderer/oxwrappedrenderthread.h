#pragma once

#include <QThread>
#include <atomic>

class OxScriptedRenderer;

// Ends one scripted pass off the GUI thread: the renderer library renders the
// image inside DiWorldEnd, then DiEnd closes the context. It reports no error
// of its own: the outcome is what reached the handler and the log.
class OxWrappedRenderThread : public QThread {
    Q_OBJECT
public:
    explicit OxWrappedRenderThread(OxScriptedRenderer* renderer);
    // Set as run() returns, with release order, so that what the render wrote
    // is seen by the waiting thread without relying on QThread's own state.
    bool isDone() const { return m_done.load(std::memory_order_acquire); }

protected:
    void run() override;

private:
    OxScriptedRenderer* m_renderer;
    std::atomic<bool> m_done{false};
};
