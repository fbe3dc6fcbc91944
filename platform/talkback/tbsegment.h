#pragma once

#include <string>
#include <vector>

namespace talkback {

// One phoneme found in a sound: frames first to last, the last not included.
struct TbSegment {
    int phoneme = 0;
    int first = 0;
    int last = 0;
};

// One word of a transcript and the frames its phonemes took.
struct TbWordSpan {
    std::string text;
    int first = 0;
    int last = 0;
};

} // namespace talkback
