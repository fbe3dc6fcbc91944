#pragma once

// Timing of a benchmark's step: the machine's other load only ever adds
// time, so the fastest of a few runs is the step's own.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

namespace benchtiming {

// The fastest of `runs` runs of `work`, in milliseconds.
inline double bestOf(const std::function<void()>& work, int runs = 5)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// The time of one run of `work`, in milliseconds, for steps that build on each other.
inline double once(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace benchtiming
