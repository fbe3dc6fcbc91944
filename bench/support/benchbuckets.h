#pragma once

// What the renderer benchmarks note of the buckets bitmap.dpy hands them:
// when the first one arrived (the end of the set-up) and how much of the
// picture was covered, so that an empty picture is not timed as a render.

#include <atomic>
#include <chrono>

namespace benchbuckets {

using Clock = std::chrono::steady_clock;

inline std::atomic<bool> firstSeen{false};
inline Clock::time_point firstAt;
inline std::atomic<long long> alphaSum{0}; // of every pixel of the last render, 0..255 each

// Forgets the last render's buckets.
inline void reset()
{
    firstSeen = false;
    alphaSum = 0;
}

// The display's "function" parameter.
inline bool record(int, int, int w, int h, const unsigned char* rgba, void*)
{
    if (!firstSeen.exchange(true))
        firstAt = Clock::now();
    long long alpha = 0;
    for (int i = 0; i < w * h; ++i)
        alpha += rgba[4 * i + 3];
    alphaSum += alpha;
    return true;
}

inline double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

} // namespace benchbuckets
