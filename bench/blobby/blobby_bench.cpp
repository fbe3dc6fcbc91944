// Renders one blobby of 4,816 ellipsoids, summed, at 640x480 with 4x4 samples
// through bitmap.dpy, and prints the set-up time (from the scene description
// to the first bucket: the polygonisation and the scene's preparation), the
// time of the tiles and their ratio, the best of three runs.
//   bench_blobby [PRIMITIVES=4816]

#include "benchbuckets.h"
#include "ri.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using benchbuckets::Clock;

constexpr int kBestOf = 3;
// The most the set-up may take for each second of tiles.
constexpr double kMostSetUpPerTile = 10;

struct Timing {
    double setUp = 0; // until the first bucket is done
    double tiles = 0; // from the first bucket to the end
    bool valid() const { return tiles > 0; }
};

// Ellipsoids along a wound-up torus knot, each placed by a scale and a translation, all summed.
void emitBlobby(int count)
{
    std::vector<RtInt> code;
    std::vector<RtFloat> floats;
    for (int i = 0; i < count; ++i) {
        const float t = 2 * float(M_PI) * float(i) / float(count), wobble = 0.25f * std::sin(37 * t);
        const float r = 1.2f + 0.5f * std::cos(3 * t) + wobble;
        const float size = 0.16f + 0.05f * std::sin(11 * t);
        const float x = r * std::cos(2 * t), y = r * std::sin(2 * t), z = 0.5f * std::sin(3 * t) + 0.3f * std::cos(23 * t);
        const float m[16] = {size, 0, 0, 0, 0, size, 0, 0, 0, 0, size, 0, x, y, z, 1};
        code.push_back(1001);
        code.push_back(RtInt(floats.size()));
        floats.insert(floats.end(), m, m + 16);
    }
    code.push_back(0);
    code.push_back(count);
    for (int i = 0; i < count; ++i)
        code.push_back(i);
    RtString noStrings[1] = {(RtString) ""};
    RiBlobby(count, RtInt(code.size()), code.data(), RtInt(floats.size()), floats.data(), 1, noStrings, RI_NULL);
}

Timing render(int count)
{
    const std::string driver = std::string(BENCH_DISPLAYS) + "/bitmap.dpy";
    benchbuckets::reset();
    const auto start = Clock::now();
    RiBegin(nullptr);
    RiFormat(640, 480, 1);
    RiPixelSamples(4, 4);
    RtPointer function = reinterpret_cast<RtPointer>(&benchbuckets::record);
    RiDisplay((RtToken) "bench", (RtToken)driver.c_str(), RI_RGBA, "function", &function, RI_NULL);
    RtFloat fov = 40;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    RiWorldBegin();
    RtPoint from = {-3, 4, -2}, to = {0, 0, 6};
    RtFloat intensity = 1;
    RiLightSource((RtToken) "distantlight", RI_FROM, from, RI_TO, to, RI_INTENSITY, &intensity, RI_NULL);
    RiSurface(RI_MATTE, RI_NULL);
    RiTranslate(0, 0, 6);
    RiRotate(-30, 1, 0, 0);
    emitBlobby(count);
    RiWorldEnd();
    RiEnd();
    const auto end = Clock::now();
    Timing t;
    if (benchbuckets::firstSeen) {
        t.setUp = benchbuckets::seconds(start, benchbuckets::firstAt);
        t.tiles = benchbuckets::seconds(benchbuckets::firstAt, end);
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 4816;
    if (count <= 0) {
        std::fprintf(stderr, "usage: bench_blobby [PRIMITIVES]\n");
        return 2;
    }
    Timing best;
    for (int run = 0; run < kBestOf; ++run) {
        const Timing t = render(count);
        if (t.valid() && (!best.valid() || t.setUp + t.tiles < best.setUp + best.tiles))
            best = t;
    }
    if (!best.valid() || benchbuckets::alphaSum == 0) {
        std::printf("blobby: nothing was rendered\n");
        return 1;
    }
    const double ratio = best.setUp / best.tiles;
    std::printf("blobby: %d ellipsoids, 640x480, 4x4 samples, %.1f%% covered\n", count,
                100.0 * double(benchbuckets::alphaSum) / 255.0 / (640.0 * 480.0));
    std::printf("set-up %.3f s, tiles %.3f s, set-up / tiles %.2f (at most %.0f)\n", best.setUp, best.tiles, ratio,
                kMostSetUpPerTile);
    return ratio < kMostSetUpPerTile ? 0 : 1;
}
