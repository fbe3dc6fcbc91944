// Renders 1 M triangles at 1024x1024 with two shadowed lights and 4x4 samples
// through bitmap.dpy, shaded first by the built-in plastic model and then by the
// compiled plastic shader; prints both times, their ratio and the samples per second.

#include "ri.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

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

const int kGrid = 707; // 707 * 707 * 2 = 999698 triangles

// Renders the scene; shaderPath, when not empty, is searched for compiled shaders first.
double render(int size, const std::string& shaderPath)
{
    const std::string driver = std::string(BENCH_DISPLAYS) + "/bitmap.dpy";
    const auto start = std::chrono::steady_clock::now();
    RiBegin(nullptr);
    if (!shaderPath.empty()) {
        const char* path = shaderPath.c_str();
        RiOption((RtToken) "searchpath", (RtToken) "shader", &path, RI_NULL);
    }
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
    emitTriangles(kGrid);
    RiAttributeBegin();
    RiTranslate(0, -1.2f, 0);
    RiRotate(90, 1, 0, 0);
    RiDisk(0, 5, 360, RI_NULL);
    RiAttributeEnd();
    RiWorldEnd();
    RiEnd();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int size = argc > 1 ? std::atoi(argv[1]) : 1024;
    const double samples = double(size) * size * 16;
    std::printf("render: %dx%d, %d triangles, 2 shadowed lights, 4x4 samples\n", size, size, kGrid * kGrid * 2);
    const double builtIn = render(size, "");
    std::printf("built-in plastic seconds: %.3f\nsamples per second: %.0f\n", builtIn, samples / builtIn);

    // A folder with only the compiled plastic, so that the lights stay the same.
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("bench_render_shaders_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy_file(fs::path(BENCH_SHADERS) / "plastic.sdl", folder / "plastic.sdl", fs::copy_options::overwrite_existing);
    const double compiled = render(size, folder.string());
    fs::remove_all(folder);
    std::printf("compiled plastic seconds: %.3f\nsamples per second: %.0f\n", compiled, samples / compiled);
    std::printf("ratio compiled / built-in plastic: %.2f\n", compiled / builtIn);
    return 0;
}
