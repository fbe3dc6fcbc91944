#pragma once

#include <QString>

// Draws the application's progress as one line on a terminal's standard
// error, so that a user running a long headless script sees it move.
class OxTerminalProgress {
public:
    explicit OxTerminalProgress(bool enabled);
    void update(const QString& text, int value, int steps);
    void finish();

private:
    bool m_enabled;
    int m_lastPercent = -1;
    bool m_drawn = false;
};
