#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "talkback.h"

namespace talkback {

// A recording mixed to one channel, read through libsndfile.
struct TbSound {
    int rate = 0;
    std::vector<float> samples;
    // The file's data ended before its header said it would.
    bool cutOff = false;

    double duration() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }

    // Throws TbError (COULD_NOT_LOAD_SOUND) for what libsndfile refuses and for a sound without samples.
    // Sounds longer than maxSeconds are refused as well.
    static TbSound readFile(const std::string& path, double maxSeconds = TALKBACK_MAX_SOUND_SECONDS);
    static TbSound readMemory(const void* bytes, size_t size, double maxSeconds = TALKBACK_MAX_SOUND_SECONDS);
};

} // namespace talkback
