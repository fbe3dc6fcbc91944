/*
 * Redraws one stderr line in place by starting each write with a carriage return, and skips a call
 * whose whole percentage is unchanged. finish ends that line and resets the state for a next run.
 */
#include "oxterminalprogress.h"

#include <algorithm>
#include <cstdio>

OxTerminalProgress::OxTerminalProgress(bool enabled) : m_enabled(enabled) {}

void OxTerminalProgress::update(const QString& text, int value, int steps)
{
    if (!m_enabled || steps <= 0)
        return;
    const int percent = std::clamp(value * 100 / steps, 0, 100);
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    const int width = 30;
    // Rounds down: 50 percent fills 15 cells and 99 percent fills 29, so the bar is full only at
    // 100.
    const int filled = percent * width / 100;
    std::fprintf(stderr, "\r[%s%s] %3d%% %s", QByteArray(filled, '#').constData(), QByteArray(width - filled, ' ').constData(),
                 percent, text.toLocal8Bit().constData());
    std::fflush(stderr);
    m_drawn = true;
}

void OxTerminalProgress::finish()
{
    if (m_drawn) {
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
    m_lastPercent = -1;
    m_drawn = false;
}
