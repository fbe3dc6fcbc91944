/*
 * Alternates short waits with reads until the program ends or the deadline passes, so the pipe is
 * drained while the program runs.
 */
#include "cpiperunner.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace {
constexpr int readSliceMs = 20;

void keepStart(QProcess& process, QByteArray& output, int capacity)
{
    // Reads all there is, even past capacity, and drops the surplus: with 90 of 100 bytes held, 30
    // more add 10.
    const QByteArray printed = process.readAll();
    output.append(printed.left(qMax(0, capacity - output.size())));
}
} // namespace

bool CPipeRunner::run(const QString& program, const QStringList& arguments, QByteArray& output, int capacity) const
{
    output.clear();
    if (program.isEmpty() || capacity < 1)
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return false;
    const QDeadlineTimer deadline(m_timeoutMs);
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            output.clear();
            return false;
        }
        process.waitForFinished(int(qMin<qint64>(readSliceMs, qMax<qint64>(1, deadline.remainingTime()))));
        keepStart(process, output, capacity);
    }
    // Picks up the output of a program that ended before the loop began.
    keepStart(process, output, capacity);
    // The exit code plays no part; a crash or empty output counts as failure.
    return process.exitStatus() == QProcess::NormalExit && !output.isEmpty();
}
