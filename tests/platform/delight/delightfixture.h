#pragma once

#include "ri.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
