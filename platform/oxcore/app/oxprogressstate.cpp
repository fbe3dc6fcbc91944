/*
 * Keeps the progress state behind a depth counter, so that the outermost start() resets it and the
 * matching finish() closes it. The mutex keeps the text and the counters consistent between
 * start(), finish() and snapshot(). Steps, cancels and pauses touch only atomics and take no lock.
 */
#include "oxprogressstate.h"

#include <algorithm>

bool OxProgressState::start(const QString& text, int steps, bool canCancel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_depth.fetch_add(1) > 0) {
        // An operation without a step count takes the count of the first inner one that has one.
        if (m_steps.load() == 0 && steps > 0) {
            m_steps = steps;
            m_value = 0;
        }
        return false;
    }
    m_text = text;
    m_steps = std::max(0, steps);
    m_value = 0;
    m_cancelled = false;
    m_paused = 0;
    m_canCancel = canCancel;
    return true;
}

bool OxProgressState::finish()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_depth.load() == 0)
        return false;
    // fetch_sub gives the depth before the decrement: 2 means an outer operation is still open, 1
    // that this call closed the last.
    if (m_depth.fetch_sub(1) > 1)
        return false;
    m_value = m_steps.load();
    m_canCancel = false;
    return true;
}

bool OxProgressState::step(int steps)
{
    if (!isActive())
        return false;
    m_value.fetch_add(steps);
    return true;
}

bool OxProgressState::set(int value)
{
    if (!isActive())
        return false;
    m_value = value;
    return true;
}

void OxProgressState::cancel()
{
    if (isActive() && m_canCancel.load())
        m_cancelled = true;
}

void OxProgressState::enableCancel(bool enable)
{
    m_canCancel = enable;
}

void OxProgressState::pause()
{
    m_paused.fetch_add(1);
}

void OxProgressState::resume()
{
    if (m_paused.load() > 0)
        m_paused.fetch_sub(1);
}

OxProgressState::Snapshot OxProgressState::snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Snapshot s;
    s.text = m_text;
    s.steps = m_steps.load();
    // The stored value may run past the end; a value of 7 with 5 steps is reported as 5. Without a
    // step count it passes unchanged.
    s.value = std::min(m_value.load(), s.steps > 0 ? s.steps : m_value.load());
    s.active = m_depth.load() > 0;
    s.canCancel = m_canCancel.load();
    return s;
}
