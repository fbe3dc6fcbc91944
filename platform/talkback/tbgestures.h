#pragma once

#include <cstdint>
#include <vector>

#include "tbframe.h"
#include "tbtrack.h"

namespace talkback {

// The face's life beside speech: blinks every few seconds and small head movements at the loudest moments.
class TbGestures {
public:
    // The 11 gesture tracks; the same seed gives the same tracks.
    static std::vector<TbTrack> tracks(const std::vector<TbFrame>& frames, int fps, double duration, uint32_t seed);
    // Frames louder than their surroundings a second each way.
    static std::vector<int> loudnessPeaks(const std::vector<TbFrame>& frames);
};

} // namespace talkback
