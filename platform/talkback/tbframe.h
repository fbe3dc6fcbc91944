#pragma once

#include <vector>

#include "tbphonemes.h"

namespace talkback {

struct TbSound;

// What the analysis measures of one 10 ms step of a sound (25 ms window).
struct TbFrame {
    double db = 0;        // loudness relative to the loudest frame (0 there, below elsewhere)
    double level = -200;  // loudness of full scale, in dB
    double crossings = 0; // expected zero crossings per second
    double low = 0;       // energy share below 1 kHz
    double mid = 0;       // energy share from 1 to 3 kHz
    double high = 0;      // energy share above 3.5 kHz
    TbClass soundClass = TbClass::Silence;
    TbShape shape = TbShape::None;

    // The frames of a sound, measured but not yet classified; at least one.
    static std::vector<TbFrame> measure(const TbSound& sound);
    static double time(int index); // the middle of frame index, in seconds
};

} // namespace talkback
