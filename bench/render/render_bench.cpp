// Renders 1 M triangles at 1024x1024 with two shadowed lights and 4x4 samples
// through bitmap.dpy; prints the time and the samples per second.

#include "ri.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool discardBucket(int, int, int, int, const unsigned char*)
{
    return true;
}

// A sphere-like grid of (n x n) quads, two triangles each.
void emitTriangles(int n)
{
    std::vector<RtFloat> P;
    std::vector<RtInt> nverts, verts;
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

} // namespace

int main(int argc, char** argv)
{
    const int size = argc > 1 ? std::atoi(argv[1]) : 1024;
    const int grid = 707; // 707 * 707 * 2 = 999698 triangles
    const std::string driver = std::string(BENCH_DISPLAYS) + "/bitmap.dpy";
    const auto start = std::chrono::steady_clock::now();
    RiBegin(nullptr);
    RiFormat(size, size, 1);
    RiPixelSamples(4, 4);
    RiPixelFilter(RiBoxFilter, 1, 1);
    RtPointer function = reinterpret_cast<RtPointer>(&discardBucket);
    RiDisplay((RtToken) "bench", (RtToken)driver.c_str(), RI_RGBA, "function", &function, RI_NULL);
    RtFloat fov = 40;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    RiWorldBegin();
    RtString raytrace = (RtString) "raytrace";
    RtPoint from1 = {-3, 3, 0}, to1 = {0, 0, 4}, from2 = {3, 2, 1}, to2 = {0, 0, 4};
    RtFloat intensity = 20;
    RiLightSource((RtToken) "spotlight", RI_FROM, from1, RI_TO, to1, RI_INTENSITY, &intensity, RI_SHADOWNAME, &raytrace, RI_NULL);
    RiLightSource((RtToken) "pointlight", RI_FROM, from2, RI_INTENSITY, &intensity, RI_SHADOWNAME, &raytrace, RI_NULL);
    RiSurface(RI_PLASTIC, RI_NULL);
    RiTranslate(0, 0, 4);
    emitTriangles(grid);
    RiAttributeBegin();
    RiTranslate(0, -1.2f, 0);
    RiRotate(90, 1, 0, 0);
    RiDisk(0, 5, 360, RI_NULL);
    RiAttributeEnd();
    RiWorldEnd();
    RiEnd();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double samples = double(size) * size * 16;
    std::printf("render: %dx%d, %d triangles, 2 shadowed lights, 4x4 samples\n", size, size, grid * grid * 2);
    std::printf("seconds: %.3f\nsamples per second: %.0f\n", seconds, samples / seconds);
    return 0;
}
