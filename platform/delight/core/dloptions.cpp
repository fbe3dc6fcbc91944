/*
 * Derives the values a render needs from the raw frame options, filling in defaults where an
 * option was not given. The screen window follows from the frame aspect, which in turn falls back
 * on the resolution and pixel aspect.
 */
#include "dloptions.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace dloptions {

// More threads than this only cost memory and start-up time.
constexpr int kMaxThreads = 256;

} // namespace dloptions

float DlOptions::shadowBias() const
{
    const auto it = given.find("shadow:bias");
    return it != given.end() && !it->second.floats.empty() ? it->second.floats[0] : -1.0f;
}

bool DlOptions::depthFilterNamed(const std::string& name, DepthFilter& out)
{
    static const std::pair<const char*, DepthFilter> kNames[] = {{"min", DepthFilter::Min},
                                                                 {"max", DepthFilter::Max},
                                                                 {"average", DepthFilter::Average},
                                                                 {"midpoint", DepthFilter::Midpoint}};
    for (const auto& [word, filter] : kNames)
        if (name == word) {
            out = filter;
            return true;
        }
    return false;
}

float DlOptions::effectiveFrameAspect() const
{
    if (frameAspect > 0)
        return frameAspect;
    // 640 by 480 square pixels give 1.33.
    return yres > 0 ? float(xres) * pixelAspect / float(yres) : 1.0f;
}

void DlOptions::screen(float out[4]) const
{
    if (screenWindowSet) {
        std::copy(screenWindow, screenWindow + 4, out);
        return;
    }
    const float a = effectiveFrameAspect();
    // The shorter side spans -1 to 1 and the longer one grows: an aspect of 0.5 gives -1, 1, -2,
    // 2.
    if (a >= 1) {
        out[0] = -a, out[1] = a, out[2] = -1, out[3] = 1;
    } else {
        out[0] = -1, out[1] = 1, out[2] = -1 / a, out[3] = 1 / a;
    }
}

void DlOptions::cropPixels(int& x0, int& x1, int& y0, int& y1) const
{
    // Both ends round up, so crop windows that share a border neither overlap nor leave a gap: 5
    // pixels split at 0.5 become [0, 3) and [3, 5).
    x0 = std::clamp(int(std::ceil(xres * crop[0])), 0, xres);
    x1 = std::clamp(int(std::ceil(xres * crop[1])), x0, xres);
    y0 = std::clamp(int(std::ceil(yres * crop[2])), 0, yres);
    y1 = std::clamp(int(std::ceil(yres * crop[3])), y0, yres);
}

int DlOptions::threadCount() const
{
    const int wanted = threads > 0 ? threads : int(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
    return std::clamp(wanted, 1, dloptions::kMaxThreads);
}
