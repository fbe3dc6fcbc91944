/*
 * Runs the event loop until a condition holds or a time limit in milliseconds has passed.
 */
#include "oxdelighttesthelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace oxtest {

// The condition is tested before the clock, so one that already holds returns without processing
// events. A timeout is not reported; callers check the result themselves.
void waitUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace oxtest
