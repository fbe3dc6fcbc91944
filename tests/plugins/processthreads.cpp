/*
 * Counts the process's threads as the directories in /proc/self/task; the settling variant polls
 * every 5 ms and may return another count at its deadline.
 */
#include "processthreads.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace oxtest {

int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

int threadCountSettlingAt(int expected)
{
    QDeadlineTimer deadline(5000);
    int count = threadCount();
    while (count != expected && !deadline.hasExpired()) {
        QThread::msleep(5);
        count = threadCount();
    }
    return count;
}

} // namespace oxtest
