#pragma once

#include <QtGlobal>

#include <cmath>

// A point in time as the file format counts it: ticks of 1/46186158000 second.
class KTime {
public:
    static constexpr qint64 TicksPerSecond = 46186158000LL;

    KTime() = default;
    explicit KTime(qint64 ticks) : ticks(ticks) {}

    // Rounded to the nearest tick: a 1/4800 second step is not a whole tick count.
    void setSecondDouble(double seconds) { ticks = std::llround(seconds * double(TicksPerSecond)); }
    double getSecondDouble() const { return double(ticks) / double(TicksPerSecond); }
    qint64 get() const { return ticks; }

    bool operator==(const KTime& other) const { return ticks == other.ticks; }
    bool operator<(const KTime& other) const { return ticks < other.ticks; }

private:
    qint64 ticks = 0;
};
