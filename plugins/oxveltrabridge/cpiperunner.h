#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a command-line utility and keeps the start of what it prints, both
// channels merged. The output is read while the program runs, and a program
// that does not end within the time-out is killed and counts as failed.
class CPipeRunner {
public:
    static constexpr int defaultTimeoutMs = 10000;

    // True when `program` started, ended within the time-out and printed at
    // least one byte; `output` keeps at most `capacity` bytes of it.
    bool run(const QString& program, const QStringList& arguments, QByteArray& output, int capacity) const;

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeout() const { return m_timeoutMs; }

private:
    int m_timeoutMs = defaultTimeoutMs;
};
