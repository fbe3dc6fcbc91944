#pragma once

#include "oxcore_export.h"

#include <QString>
#include <atomic>
#include <mutex>

// The state of the one progress operation of the application. Every member
// may be called from any thread; nested starts only count depth so that an
// operation inside another reports through the outer one (an outer operation
// without a step count takes the inner one's).
class OXCORE_EXPORT OxProgressState {
public:
    struct Snapshot {
        QString text;
        int value = 0;
        int steps = 0;
        bool active = false;
        bool canCancel = false;
    };

    // True when this start opened the outermost operation.
    bool start(const QString& text, int steps, bool canCancel);
    // True when this finish closed the outermost operation.
    bool finish();
    // Returns false when no operation is active.
    bool step(int steps);
    bool set(int value);
    void cancel();
    void enableCancel(bool enable);
    void pause();
    void resume();

    bool isActive() const { return m_depth.load() > 0; }
    // A cancel belongs to the operation it cancelled: once that has finished,
    // work outside any operation (an import after a cancelled render) is not cancelled.
    bool isCancelled() const { return isActive() && m_cancelled.load(); }
    bool isPaused() const { return m_paused.load() > 0; }
    Snapshot snapshot() const;

private:
    mutable std::mutex m_mutex;
    QString m_text;
    std::atomic<int> m_depth{0};
    std::atomic<int> m_value{0};
    std::atomic<int> m_steps{0};
    std::atomic<int> m_paused{0};
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_canCancel{false};
};
