#pragma once

#include "ri.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The staged installation: from the environment, else the build's stage folder.
inline std::string stageDir()
{
    const QByteArray env = qgetenv("NUVORA_STAGE");
    return env.isEmpty() ? std::string(DELIGHT_TEST_STAGE) : env.toStdString();
}

inline std::string stagedDriver(const char* name)
{
    return stageDir() + "/home/displays/" + name;
}

// Sends a picture of width by height pixels, box-filtered from samples by
// samples a pixel, through bitmap.dpy to the bucket function under the name.
inline void displayToBuckets(const char* name, int width, int height, RtFloat samples,
                             bool (*bucket)(int, int, int, int, const unsigned char*, void*))
{
    RiFormat(width, height, 1);
    RiPixelSamples(samples, samples);
    RiPixelFilter(RiBoxFilter, 1, 1);
    RtPointer function = reinterpret_cast<RtPointer>(bucket);
    const std::string driver = stagedDriver("bitmap.dpy");
    RiDisplay(const_cast<RtToken>(name), const_cast<RtToken>(driver.c_str()), RI_RGBA, "function", &function, RI_NULL);
}

// A spot light from `spotFrom` towards `spotTo` and a point light at
// `pointFrom`, both of the intensity and casting ray-traced shadows.
inline void shadowingLights(RtPoint spotFrom, RtPoint spotTo, RtPoint pointFrom, RtFloat intensity)
{
    RtString raytrace = const_cast<RtString>("raytrace");
    RiLightSource(const_cast<RtToken>("spotlight"), RI_FROM, spotFrom, RI_TO, spotTo, RI_INTENSITY, &intensity, RI_SHADOWNAME,
                  &raytrace, RI_NULL);
    RiLightSource(const_cast<RtToken>("pointlight"), RI_FROM, pointFrom, RI_INTENSITY, &intensity, RI_SHADOWNAME, &raytrace,
                  RI_NULL);
}

// Runs the options, then renders a world of constant surfaces that `world`
// fills five units in front of the camera, and ends the rendering.
inline void renderConstantWorld(const std::function<void()>& world, const std::function<void()>& options)
{
    if (options)
        options();
    RiWorldBegin();
    RiSurface(RI_CONSTANT, RI_NULL);
    RiTranslate(0, 0, 5);
    world();
    RiWorldEnd();
    RiEnd();
}

// An RGBA image filled by bitmap.dpy buckets, counting how often each pixel arrives.
struct BucketImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    std::vector<int> hits;
    int buckets = 0;
    std::mutex mutex;

    void reset(int w, int h)
    {
        width = w;
        height = h;
        rgba.assign(size_t(w) * h * 4, 0);
        hits.assign(size_t(w) * h, 0);
        buckets = 0;
    }
    void add(int x, int y, int w, int h, const unsigned char* data)
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++buckets;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const size_t p = size_t(y + j) * width + x + i;
                ++hits[p];
                for (int c = 0; c < 4; ++c)
                    rgba[4 * p + c] = data[4 * (size_t(j) * w + i) + c];
            }
    }
    const unsigned char* at(int x, int y) const { return &rgba[4 * (size_t(y) * width + x)]; }
};
