#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace talkback {

// A recording mixed to one channel, read through libsndfile.
struct TbSound {
    int rate = 0;
    std::vector<float> samples;

    double duration() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }

    // Throws TbError (COULD_NOT_LOAD_SOUND) for what libsndfile refuses and for a sound without samples.
    static TbSound readFile(const std::string& path);
    static TbSound readMemory(const void* bytes, size_t size);
};

} // namespace talkback
