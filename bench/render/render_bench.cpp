// Renders 1 M triangles at 1024x1024 with two shadowed lights and 4x4 samples
// through bitmap.dpy on 1, 2, 4 and 8 threads ("limits" "threads"). When the
// reference ray caster was built beside this benchmark it renders the same
// scene on the same thread counts; prints times, primary rays per second, the
// ratio to the reference in wall and in CPU time (of every thread, this process's or the
// reference's) and the speed-up of both from 1 to 8 threads; then
// the compiled plastic shader against the built-in plastic model, with the
// shading points each shades per second.
//   bench_render [SIZE=1024]

#include "benchbuckets.h"
#include "ri.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using benchbuckets::Clock;

constexpr int kGrid = 707; // 707 * 707 * 2 = 999698 triangles
constexpr int kBestOf = 3; // runs of the 8-thread headline, the fastest counts
const int kThreadCounts[] = {8, 1, 2, 4};

struct Timing {
    double total = 0;  // seconds, scene description included
    double setUp = 0;  // until the first bucket is done
    double render = 0; // from the first bucket to the end
    double cpu = 0;    // seconds of CPU time, every thread's, over the total
    bool valid() const { return total > 0; }
};

// User and system time so far of this process (RUSAGE_SELF) or of its children waited for (RUSAGE_CHILDREN).
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto toSeconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

// A sphere-like grid of (n x n) quads, two triangles each.
void emitTriangles(int n)
{
    std::vector<RtFloat> P;
    std::vector<RtInt> nverts, verts;
    P.reserve(size_t(n + 1) * (n + 1) * 3);
    nverts.reserve(size_t(n) * n * 2);
    verts.reserve(size_t(n) * n * 6);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float theta = float(M_PI) * j / n, phi = 2 * float(M_PI) * i / n;
            const float r = 1 + 0.05f * std::sin(7 * phi) * std::sin(5 * theta);
            P.push_back(r * std::sin(theta) * std::cos(phi));
            P.push_back(r * std::cos(theta));
            P.push_back(r * std::sin(theta) * std::sin(phi));
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            for (int t : {a, c, d, a, d, b})
                verts.push_back(t);
            nverts.push_back(3);
            nverts.push_back(3);
        }
    RiPointsPolygons(RtInt(nverts.size()), nverts.data(), verts.data(), RI_P, P.data(), RI_NULL);
}

// shaderPath is where compiled shaders are searched; empty, the built-in models shade
// (the default path would find the staged compiled ones).
Timing renderOurs(int size, int threads, const std::string& shaderPath = "")
{
    const std::string driver = std::string(BENCH_DISPLAYS) + "/bitmap.dpy";
    benchbuckets::reset();
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds(RUSAGE_SELF);
    RiBegin(nullptr);
    RtInt threadOption = threads;
    RiOption((RtToken) "limits", (RtToken) "threads", &threadOption, RI_NULL);
    const char* path = shaderPath.c_str();
    RiOption((RtToken) "searchpath", (RtToken) "shader", &path, RI_NULL);
    RiFormat(size, size, 1);
    RiPixelSamples(4, 4);
    RiPixelFilter(RiBoxFilter, 1, 1);
    RtPointer function = reinterpret_cast<RtPointer>(&benchbuckets::record);
    RiDisplay((RtToken) "bench", (RtToken)driver.c_str(), RI_RGBA, "function", &function, RI_NULL);
    RtFloat fov = 40;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    RiWorldBegin();
    RtString raytrace = (RtString) "raytrace";
    RtPoint from1 = {-3, 3, 0}, to1 = {0, 0, 4}, from2 = {3, 2, 1};
    RtFloat intensity = 20;
    RiLightSource((RtToken) "spotlight", RI_FROM, from1, RI_TO, to1, RI_INTENSITY, &intensity, RI_SHADOWNAME, &raytrace, RI_NULL);
    RiLightSource((RtToken) "pointlight", RI_FROM, from2, RI_INTENSITY, &intensity, RI_SHADOWNAME, &raytrace, RI_NULL);
    RiSurface(RI_PLASTIC, RI_NULL);
    RiTranslate(0, 0, 4);
    emitTriangles(kGrid);
    RiAttributeBegin();
    RiTranslate(0, -1.2f, 0);
    RiRotate(90, 1, 0, 0);
    RiDisk(0, 5, 360, RI_NULL);
    RiAttributeEnd();
    RiWorldEnd();
    RiEnd();
    const auto end = Clock::now();
    Timing t;
    t.total = benchbuckets::seconds(start, end);
    t.cpu = cpuSeconds(RUSAGE_SELF) - cpuStart;
    if (benchbuckets::firstSeen) {
        t.setUp = benchbuckets::seconds(start, benchbuckets::firstAt);
        t.render = benchbuckets::seconds(benchbuckets::firstAt, end);
    }
    return t;
}

// Runs the reference and reads its phase line:
// "mesh M s  build B s  render R s  total T s". Invalid when it cannot run.
Timing renderReference(int size, int threads)
{
    Timing t;
#ifdef BENCH_REFERENCE
    const std::string command = std::string("'") + BENCH_REFERENCE + "' " + std::to_string(threads) + " " + std::to_string(size);
    const double cpuStart = cpuSeconds(RUSAGE_CHILDREN);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return t;
    char line[512];
    double mesh = 0, build = 0;
    while (std::fgets(line, sizeof line, pipe))
        if (std::sscanf(line, "mesh %lf s build %lf s render %lf s total %lf s", &mesh, &build, &t.render, &t.total) == 4)
            t.setUp = mesh + build;
    if (pclose(pipe) != 0)
        return Timing();
    t.cpu = cpuSeconds(RUSAGE_CHILDREN) - cpuStart;
#else
    (void)size;
    (void)threads;
#endif
    return t;
}

Timing fastest(const Timing& a, const Timing& b)
{
    if (!a.valid())
        return b;
    return b.valid() && b.total < a.total ? b : a;
}

void printRow(const char* who, int threads, const Timing& t, double primaryRays, const Timing& oneThread)
{
    if (!t.valid())
        return;
    std::printf("%-9s %7d %8.3f %8.3f %8.3f %8.3f %12.3g", who, threads, t.total, t.setUp, t.render, t.cpu,
                t.render > 0 ? primaryRays / t.render : 0.0);
    if (oneThread.valid())
        std::printf(" %9.2fx", oneThread.total / t.total);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const int size = argc > 1 ? std::atoi(argv[1]) : 1024;
    if (size <= 0) {
        std::fprintf(stderr, "usage: bench_render [SIZE]\n");
        return 2;
    }
    const double primaryRays = double(size) * size * 16;
    std::printf("render: %dx%d, %d triangles, 2 shadowed lights, 4x4 samples, %.0f primary rays\n", size, size, kGrid * kGrid * 2,
                primaryRays);
    // A folder with only the compiled plastic, so that the lights stay the same.
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("bench_render_shaders_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy_file(fs::path(BENCH_SHADERS) / "plastic.sdl", folder / "plastic.sdl", fs::copy_options::overwrite_existing);
    // The headline's runs take turns with the reference's and the compiled plastic's, so that
    // a busy machine slows all of them alike.
    std::vector<Timing> ours, reference;
    Timing compiled;
    for (int threads : kThreadCounts) {
        const bool headline = threads == kThreadCounts[0];
        Timing mine, theirs;
        for (int run = 0; run < (headline ? kBestOf : 1); ++run) {
            mine = fastest(mine, renderOurs(size, threads));
            theirs = fastest(theirs, renderReference(size, threads));
            if (headline)
                compiled = fastest(compiled, renderOurs(size, threads, folder.string()));
        }
        ours.push_back(mine);
        reference.push_back(theirs);
    }
    fs::remove_all(folder);
    const Timing& ourOne = ours[1];
    const Timing& theirOne = reference[1];
    std::printf("%-9s %7s %8s %8s %8s %8s %12s %10s\n", "", "threads", "total s", "set-up s", "render s", "CPU s", "primary/s",
                "speed-up");
    for (size_t i : {1, 2, 3, 0}) {
        printRow("ours", kThreadCounts[i], ours[i], primaryRays, ourOne);
        printRow("reference", kThreadCounts[i], reference[i], primaryRays, theirOne);
    }
    std::printf("speed-up from 1 to 8 threads: ours %.2fx", ourOne.total / ours[0].total);
    if (reference[0].valid())
        std::printf(", reference %.2fx", theirOne.total / reference[0].total);
    std::printf("\n");
    if (reference[0].valid())
        std::printf("ratio to the reference on 8 threads: %.2f, in CPU time %.2f\n", ours[0].total / reference[0].total,
                    ours[0].cpu / reference[0].cpu);
    else
        std::printf("reference: not built (no reference folder), ratio not measured\n");

    // The samples that hit the scene (of the last render, all alike) are the points shaded: the covered share of the primary
    // rays.
    const double shadedPoints = double(benchbuckets::alphaSum) / 255.0 * 16;
    std::printf("plastic on %d threads, %.0f points shaded: built-in %.3f s (render %.3f s, %.0f points/s), "
                "compiled %.3f s (render %.3f s, %.0f points/s)\n",
                kThreadCounts[0], shadedPoints, ours[0].total, ours[0].render, shadedPoints / ours[0].render, compiled.total,
                compiled.render, shadedPoints / compiled.render);
    std::printf("ratio compiled / built-in plastic: %.2f (render only %.2f, in CPU time %.2f)\n", compiled.total / ours[0].total,
                compiled.render / ours[0].render, compiled.cpu / ours[0].cpu);
    return 0;
}
