#pragma once

#include <QElapsedTimer>

// The wall clock a recording layer advances the scene time by. Tests give a
// layer one they drive themselves.
class OxStrinderClock {
public:
    virtual ~OxStrinderClock() = default;
    virtual void start() { m_timer.start(); }
    // Milliseconds since the last start or restart; starts counting again.
    virtual qint64 restart() { return m_timer.isValid() ? m_timer.restart() : 0; }

private:
    QElapsedTimer m_timer;
};
