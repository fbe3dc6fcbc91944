/*
 * Defines scene time as whole ticks and a range type whose two ends both belong to it.
 */
#pragma once

#include <QMetaType>

// Scene time in ticks; one second has OX_TICKS_PER_SECOND ticks.
using OxTime = int;
// At 30 frames per second a frame is 4800 / 30 = 160 ticks.
constexpr OxTime OX_TICKS_PER_SECOND = 4800;

// An inclusive range of scene time.
struct OxTimeRange {
    OxTime start = 0;
    OxTime end = 0;
    OxTimeRange() = default;
    OxTimeRange(OxTime first, OxTime last) : start(first), end(last) {}
    void setEnds(OxTime first, OxTime last)
    {
        start = first;
        end = last;
    }
    // Only ever widens the range. A default range is 0 to 0, so including 100 gives 0 to 100, not
    // 100 to 100.
    void include(OxTime time)
    {
        if (time < start)
            start = time;
        if (time > end)
            end = time;
    }
    bool contains(OxTime time) const { return time >= start && time <= end; }
    bool operator==(const OxTimeRange& other) const { return start == other.start && end == other.end; }
    bool operator!=(const OxTimeRange& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(OxTimeRange)
